// A study of many conduits is read and written a conduit at a time on a few
// threads: the same study and the same bytes as conduit after conduit, and
// the fault told is the first one the reading one by one meets. A study of
// three conduits or fewer is read and written one by one: it gives the
// reference.
#include <gtest/gtest.h>

#include "EtudeOutils.h"
#include "StudyModel/Engine/Etude/EcrivainXml.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"

#include <functional>
#include <memory>

namespace {

const QString kVersion = QStringLiteral("1.0.0.1");

// The conduits `premier` to `premier + nombre - 1` of a study (extraction
// and supply in turn) of four floors each; each conduit's text does not
// depend on the conduits before it.
QByteArray Etude(int nombre, int premier = 0)
{
    TBatimentTmx etude(1);
    etude.NomEtude = QStringLiteral("Conduits par fils");
    for (int i = premier; i < premier + nombre; ++i) {
        const auto type = static_cast<uint8_t>(i % 2);
        auto colonne = std::make_unique<TColonne>(static_cast<int8_t>(i + 1), type, &etude);
        colonne->IndexConduit = static_cast<uint16_t>(i + 1);
        colonne->LargeurConduit = 400 + 10 * i;
        colonne->Add(std::make_unique<TEtage>(0, NatureTourelle, type));
        for (int n = 1; n <= 4; ++n) {
            auto e = std::make_unique<TEtage>(static_cast<int8_t>(n), NatureVolet, type);
            e->Debit = static_cast<uint32_t>(1000 * (i + 1) + n);
            colonne->Add(std::move(e));
        }
        etude.Add(std::move(colonne));
    }
    return EcritEtude(etude, kVersion, true);
}

// A study's text cut around its conduits: the text before the first, each
// conduit's lines, the text after the last.
struct TDecoupe {
    QByteArray avant;
    QList<QByteArray> conduits;
    QByteArray apres;
};
TDecoupe Decoupe(const QByteArray &texte)
{
    TDecoupe d;
    qsizetype fin = -1;
    for (qsizetype ou = 0;;) {
        const qsizetype extraction = texte.indexOf("<Extraction>", ou);
        const qsizetype amenee = texte.indexOf("<Amenee>", ou);
        const bool estExtraction = extraction >= 0 && (amenee < 0 || extraction < amenee);
        const qsizetype balise = estExtraction ? extraction : amenee;
        if (balise < 0)
            break;
        const qsizetype debut = texte.lastIndexOf('\n', balise) + 1;
        if (fin < 0)
            d.avant = texte.first(debut);
        const QByteArray fermeture = estExtraction ? "</Extraction>" : "</Amenee>";
        fin = texte.indexOf('\n', texte.indexOf(fermeture, balise)) + 1;
        d.conduits << texte.sliced(debut, fin - debut);
        ou = fin;
    }
    d.apres = texte.sliced(std::max<qsizetype>(fin, 0));
    return d;
}

// The text with `avant` replaced by `apres` in the (k+1)-th conduit only.
QByteArray Fausse(QByteArray texte, int k, const QByteArray &avant, const QByteArray &apres)
{
    qsizetype debut = -1;
    for (int i = 0; i <= k; ++i)
        debut = texte.indexOf(i % 2 == 0 ? "<Extraction>" : "<Amenee>", debut + 1);
    const qsizetype ou = texte.indexOf(avant, debut);
    return ou < 0 ? texte : texte.replace(ou, avant.size(), apres);
}

} // namespace

TEST(EtudeConduitsParFils, MemeEtudeEtMemesOctets)
{
    // Eight conduits, written and read by several threads, against the same
    // conduits written and read one by one, three at most a study.
    const QByteArray texte = Etude(8);
    const QByteArray parUn[] = {Etude(3), Etude(3, 3), Etude(2, 6)};
    TDecoupe attendu = Decoupe(parUn[0]);
    attendu.conduits += Decoupe(parUn[1]).conduits;
    attendu.conduits += Decoupe(parUn[2]).conduits;
    ASSERT_EQ(attendu.conduits.size(), 8);
    EXPECT_EQ(texte, attendu.avant + attendu.conduits.join() + attendu.apres);

    TResultatLectureEtude lu = LitEtude(texte, kVersion);
    ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
    ASSERT_EQ(lu.etude->Count(), 8);
    int i = 0;
    for (const QByteArray &morceau : parUn) {
        const TResultatLectureEtude reference = LitEtude(morceau, kVersion);
        ASSERT_TRUE(reference.Reussi());
        for (const TColonne *colonne : *reference.etude)
            EXPECT_EQ(EtudeOutils::DifferencesColonnes(*colonne, *lu.etude->GetItem(i++)), QStringList()) << i;
    }
    EXPECT_EQ(lu.etude->GetItem(7)->GetItem(4)->Debit, 8004u);
    EXPECT_EQ(EcritEtude(*lu.etude, kVersion, true), texte);

    // The fragment of a writer, put in its parent: the bytes of the
    // children written in place.
    QByteArray direct, fragment, assemble;
    {
        TEcrivainXml ecrivain(direct, 64);
        const TElementEcrit parent = ecrivain.Racine("R").AjouteEnfant("B");
        parent.AjouteEnfant("X").SetTexteUtf8("1");
        parent.AjouteEnfant("Y").AjouteEnfant("Z");
        ecrivain.Termine();
    }
    {
        TEcrivainXml morceau(fragment, 16, 1);
        morceau.Parent().AjouteEnfant("X").SetTexteUtf8("1");
        morceau.Parent().AjouteEnfant("Y").AjouteEnfant("Z");
        morceau.Termine();
        TEcrivainXml ecrivain(assemble, 64);
        ecrivain.Racine("R").AjouteEnfant("B").AjouteEcrits(fragment);
        ecrivain.Termine();
    }
    EXPECT_EQ(assemble, direct);
}

TEST(EtudeConduitsParFils, PremiereFauteDansLOrdreDuFichier)
{
    // Faults put in the first three conduits of a study of eight and of the
    // study of those three alone: the same message, that of the first fault
    // in the file (a floor's before a later conduit's own value, the first
    // conduit's before a later one's).
    const QByteArray etage = "<NumEtage>2</NumEtage>";
    const QByteArray etageFaux = "<NumEtage>deux</NumEtage>";
    const QByteArray conduit = "<LargeurConduit>";
    const QByteArray conduitFaux = "<LargeurConduit>x";
    struct Cas {
        const char *nom;
        std::function<QByteArray(QByteArray)> faute;
    };
    const Cas cas[] = {
        {"étage du 2e, valeur du 3e", [&](QByteArray t) { return Fausse(Fausse(t, 1, etage, etageFaux), 2, conduit, conduitFaux); }},
        {"valeur du 3e", [&](QByteArray t) { return Fausse(t, 2, conduit, conduitFaux); }},
        {"étages du 3e et du 1er", [&](QByteArray t) { return Fausse(Fausse(t, 2, etage, etageFaux), 0, etage, etageFaux); }},
        {"valeur du 2e, étage du 3e", [&](QByteArray t) { return Fausse(Fausse(t, 1, conduit, conduitFaux), 2, etage, etageFaux); }},
    };
    for (const Cas &c : cas) {
        const TResultatLectureEtude huit = LitEtude(c.faute(Etude(8)), kVersion);
        const TResultatLectureEtude trois = LitEtude(c.faute(Etude(3)), kVersion);
        ASSERT_FALSE(trois.Reussi()) << c.nom;
        EXPECT_EQ(huit.echec, trois.echec) << c.nom;
        EXPECT_EQ(huit.message, trois.message) << c.nom;
    }
}
