// A fan freshly chosen on the column page is stored as the page finds it
// again: the study saved after the choice, opened again and its conduit
// visited, saves byte for byte the same. Every fan kind the page stores,
// on extraction and supply conduits, with and without a ducted discharge.
#include <gtest/gtest.h>

#include "ProgrammeColonne.h"

#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "ProjectQuote/Engine/RapportsVentilateursProjet.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"

#include <QCheckBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>

#include <map>

using namespace ProgrammeColonne;

namespace {

const QString kBelvedere = QStringLiteral("Centre_Affaires_Le_Belvedere.etx");

TColonne *Conduit(const QString &nom)
{
    for (TColonne *c : *BatimentEnCours)
        if (c->NomColonne == nom)
            return c;
    return nullptr;
}

// The lines of two saves that differ, for the reader of a failure.
std::string Differences(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    std::string texte;
    int n = 0;
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()) && n < 12; ++i) {
        const QByteArray x = i < la.size() ? la[i] : QByteArray();
        const QByteArray y = i < lb.size() ? lb[i] : QByteArray();
        if (x != y) {
            texte += "\n  line " + std::to_string(i + 1) + ": " + x.trimmed().toStdString() + "  ->  "
                + y.trimmed().toStdString();
            ++n;
        }
    }
    return texte;
}

// The conduit left as "Valider le conduit" leaves it, and the study saved.
QByteArray ValideEtEnregistre(Programme &p, bool krabels)
{
    p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton2"))->click();
    return EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), krabels);
}

// The saved study opened again, the conduit visited (its fan row selected)
// and left, the study saved again: the lines that moved, none when the two
// saves are the same bytes.
std::string DifferencesApresReouverture(Programme &p, bool krabels, const QString &conduit,
                                        const QByteArray &enregistre)
{
    TResultatLectureEtude lu = LitEtude(enregistre, QString::fromLatin1(Platform::kVersionText));
    if (!lu.Reussi())
        return "not opened again: " + lu.message.toStdString();
    DefinitBatimentEnCours(std::move(lu.etude));
    TColonne *c = Conduit(conduit);
    if (!c)
        return "conduit gone";
    p.entre(*c);
    p.page->SelectionnerEtage(0);
    return Differences(enregistre, ValideEtEnregistre(p, krabels));
}

} // namespace

TEST(PageColonne, VentilateurChoisiRouvertALIdentique)
{
    struct Cas {
        const char *conduit;
        TOngletProduit page;
        const char *designation;   // the first fan listed that matches is chosen
        uint8_t format;
    };
    const Cas cas[] = {
        {"VH1", TOngletProduit::Tourelle, "^Gurbix ", 0},
        {"VH3", TOngletProduit::Caisson, "^Wistorelag R \\d", 14},
        {"VH6", TOngletProduit::Caisson, "^Wistorelag R EL ", 15},
        {"VH7", TOngletProduit::Caisson, "^Wistorelag T", 16},
        {"VB1", TOngletProduit::Caisson, "^Wistorelag R \\d", 14},
        {"VB2", TOngletProduit::Caisson, "^Wistorelag R EL ", 15},
        {"VB3", TOngletProduit::Caisson, "^Morbuli ", 17},
    };
    for (const Cas &k : cas)
        for (bool refoulement : {false, true}) {
            if (k.page == TOngletProduit::Tourelle && refoulement)
                continue;   // the discharge belongs to the box-fan page
            const std::string ou =
                std::string(k.conduit) + (refoulement ? " with discharge" : " without discharge");
            Programme p(true);
            bool krabels = false;
            ASSERT_FALSE(p.charge(kBelvedere, &krabels).empty());
            TColonne *c = Conduit(QLatin1String(k.conduit));
            ASSERT_NE(c, nullptr) << ou;
            p.entre(*c);
            p.page->SelectionnerEtage(0);
            p.page->Pager()->setCurrentIndex(static_cast<int>(k.page));
            auto *refoul = p.page->findChild<QCheckBox *>(QStringLiteral("cbRefoulement"));
            ASSERT_NE(refoul, nullptr);
            if (k.page == TOngletProduit::Caisson && refoul->isChecked() != refoulement)
                refoul->click();
            Platform::Grille *grille = p.page->GrilleVentilateurs();
            const QRegularExpression motif(QLatin1String(k.designation));
            int ligne = 0;
            for (int r = 0; r < grille->rowCount() && !ligne; ++r)
                if (motif.match(grille->cellule(0, r)).hasMatch())
                    ligne = r + 1;
            ASSERT_GT(ligne, 0) << ou << ": no fan listed matches " << k.designation;
            p.page->ClicVentilateur(ligne);
            p.page->ChoisitVentilateur(ligne);
            const TEtage *tourelle = Etage(*c, 0);
            ASSERT_NE(tourelle, nullptr);
            ASSERT_TRUE(tourelle->ComposantPose) << ou;
            ASSERT_EQ(tourelle->FormatVentil, k.format) << ou;
            ASSERT_EQ(tourelle->CBRefoulement, k.page == TOngletProduit::Caisson && refoulement) << ou;
            const QByteArray choisi = ValideEtEnregistre(p, krabels);
            EXPECT_EQ(DifferencesApresReouverture(p, krabels, QLatin1String(k.conduit), choisi), "") << ou;
        }
}

// The discharge ticked or unticked under the fan a conduit holds (box fans
// of every format the samples hold, the page's own and those it only keeps),
// on its own box or by an option that excludes it (the Zumerak's rain
// cover): the study saved, opened again and the conduit visited, saves the
// same.
TEST(PageColonne, RefoulementChangeRouvertALIdentique)
{
    struct Cas {
        const char *etude;
        const char *conduit;
        uint8_t format;
        const char *clic;
    };
    const char *b = "Centre_Affaires_Le_Belvedere.etx";
    const char *t = "Residence_Les_Tilleuls.etx";
    const Cas cas[] = {
        {b, "VH2", 4, "cbRefoulement"},  {t, "VH1", 4, "cbRefoulement"},  {t, "VH2", 11, "cbRefoulement"},
        {b, "VH3", 14, "cbRefoulement"}, {b, "VH4", 14, "cbRefoulement"}, {b, "VH6", 15, "cbRefoulement"},
        {b, "VH7", 16, "cbRefoulement"}, {b, "VB1", 14, "cbRefoulement"}, {b, "VB3", 17, "cbRefoulement"},
        {b, "VH2", 4, "cbZumePluie"},
    };
    for (const Cas &k : cas) {
        const std::string ou = std::string(k.etude) + " " + k.conduit + " " + k.clic;
        Programme p(true);
        bool krabels = false;
        ASSERT_FALSE(p.charge(QLatin1String(k.etude), &krabels).empty()) << ou;
        TColonne *c = Conduit(QLatin1String(k.conduit));
        ASSERT_NE(c, nullptr) << ou;
        p.entre(*c);
        const TEtage *tourelle = Etage(*c, 0);
        ASSERT_NE(tourelle, nullptr);
        ASSERT_EQ(tourelle->FormatVentil, k.format) << ou;
        const bool avant = tourelle->CBRefoulement;
        p.page->SelectionnerEtage(0);
        p.page->Pager()->setCurrentIndex(static_cast<int>(TOngletProduit::Caisson));
        auto *clic = p.page->findChild<QCheckBox *>(QLatin1String(k.clic));
        ASSERT_NE(clic, nullptr) << ou;
        clic->click();
        ASSERT_NE(tourelle->CBRefoulement, avant) << ou;
        const QByteArray change = ValideEtEnregistre(p, krabels);
        // Each of these fans still carries its conduit, at a new pressure.
        ASSERT_TRUE(tourelle->ComposantPose) << ou;

        EXPECT_EQ(DifferencesApresReouverture(p, krabels, QLatin1String(k.conduit), change), "")
            << ou << (avant ? ", discharge unticked" : ", discharge ticked");
    }
}

// Belvédère VH2 holds a Zumerak box fan with its discharge ducted
// (« Refoulement » ticked on the « Caisson » page). A roof fan chosen
// instead on the « Tourelle » page blows into the open air: the fan row
// stores the roof fan with no ducted discharge, the box-fan page's box keeps
// what the user ticked, and the project's fan reports print the roof fan
// (no « choisissez-le à nouveau » that choosing again cannot satisfy).
TEST(PageColonne, TourelleChoisieSousRefoulementImprimeeAuProjet)
{
    Programme p(true);
    ASSERT_FALSE(p.charge(kBelvedere).empty());
    TColonne *c = Conduit(QStringLiteral("VH2"));
    ASSERT_NE(c, nullptr);
    p.entre(*c);
    p.page->SelectionnerEtage(0);
    auto *refoul = p.page->findChild<QCheckBox *>(QStringLiteral("cbRefoulement"));
    ASSERT_NE(refoul, nullptr);
    ASSERT_TRUE(refoul->isChecked());
    p.page->Pager()->setCurrentIndex(static_cast<int>(TOngletProduit::Tourelle));
    auto *deuxVitesses = p.page->findChild<QCheckBox *>(QStringLiteral("cb2Vitesses"));
    ASSERT_NE(deuxVitesses, nullptr);
    if (!deuxVitesses->isChecked())
        deuxVitesses->click();
    Platform::Grille *grille = p.page->GrilleVentilateurs();
    int ligne = 0;
    for (int r = 0; r < grille->rowCount() && !ligne; ++r)
        if (grille->cellule(0, r) == QLatin1String("Gurbix 710 2V BI"))
            ligne = r + 1;
    ASSERT_GT(ligne, 0) << "Gurbix 710 2V BI not listed";
    p.page->ClicVentilateur(ligne);
    p.page->ChoisitVentilateur(ligne);

    const TEtage *tourelle = Etage(*c, 0);
    ASSERT_NE(tourelle, nullptr);
    ASSERT_TRUE(tourelle->ComposantPose);
    EXPECT_EQ(tourelle->FormatVentil, 0);
    EXPECT_EQ(tourelle->abrege, QStringLiteral("GURBIX_710_2V"));
    EXPECT_FALSE(tourelle->isRefoulementRaccorde);
    EXPECT_TRUE(tourelle->CBRefoulement);
    EXPECT_TRUE(refoul->isChecked());
    p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton2"))->click();

    QTemporaryDir dossier;
    TParametresRapportsVentilateurs parametres = ParametresRapportsVentilateursProgramme();
    parametres.dossier = dossier.path() + QLatin1Char('/');
    std::map<QString, bool> imprimes;   // the fans reported, with the discharge handed
    parametres.ecrireRapport = [&](const TBaseZelbor &v, const TSaisie &, const QString &fichier, bool refoulement) {
        imprimes[v.Item(0)->Abrege] = refoulement;
        QPdfWriter pdf(fichier);
        QPainter peintre(&pdf);
        peintre.drawText(100, 100, v.Item(0)->Abrege);
        return QString();
    };
    parametres.ouvrir = [](const QString &) {};
    const TResultatRapportsVentilateurs r =
        ImprimeRapportsVentilateursProjet(*BatimentEnCours, FiltreRapportsVentilateurs::Extractions, parametres);
    EXPECT_TRUE(r.laisses.filter(QStringLiteral("« VH2 »")).isEmpty()) << r.laisses.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(imprimes.count(QStringLiteral("GURBIX_710_2V")), 1u);
    EXPECT_FALSE(imprimes[QStringLiteral("GURBIX_710_2V")]);
}
