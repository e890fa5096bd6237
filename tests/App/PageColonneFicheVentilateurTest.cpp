// The commands of the column page that read the fan results, on the conduit
// shown after another conduit's fan was searched and validated.
#include <gtest/gtest.h>

#include "ProgrammeColonne.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "DesignDialogs/Engine/FicheVentilateur.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace ProgrammeColonne;

namespace {

// Records what the data-sheet layer is handed, and writes nothing.
struct TFicheEnregistree : TFicheVentilateur {
    int demandes = 0;
    QStringList ventilateurs;   // the short names of the list handed
    int typeVentilation = 0;    // of the duty entry
    double qMax = 0.0;

    bool EcrirePageTechnique(const TBaseVentilateur &, const TSaisie &, bool, QString &, QString &) override
    {
        return false;
    }
    QString NomFichierRapport() override { return QStringLiteral("/nonexistent/Tromalyxe.pdf"); }
    QString ImprimerRapport(const TBaseZelbor &liste, const TSaisie &s, int, const QString &, bool,
                            const QString &) override
    {
        ++demandes;
        ventilateurs.clear();
        for (int i = 0; i < liste.Count(); ++i)
            ventilateurs << liste.Item(i)->Abrege;
        typeVentilation = s.CurrentTypeVentilation;
        qMax = s.CurrentTypeVentilation == 3 ? s.QmaxSouf : s.QmaxExt;
        return QStringLiteral("écrite ailleurs");
    }
};

// The current study's conduit of that name.
TColonne *Conduit(const QString &nom)
{
    for (TColonne *c : *BatimentEnCours)
        if (c->NomColonne == nom)
            return c;
    return nullptr;
}

} // namespace

// Belvédère: VH7's fan searched and « Valider le conduit » pressed, then VB5
// (natural supply through its roof outlet, no fan) opened. « Voir la fiche
// ventilateur » has no list of VB5's to print: it is off and says why,
// naming VB5 for what it is; its
// curve pictures say so too, and VH7's fans are printed nowhere. On VB5's
// « Caisson » page its own box fans are listed: the sheet is then VB5's, a
// supply duty at VB5's flow.
TEST(PageColonneFicheVentilateur, VH7PuisVB5)
{
    Programme p;
    auto fiche = std::make_unique<TFicheEnregistree>();
    TFicheEnregistree *f = fiche.get();
    EnregistreFicheVentilateur(std::move(fiche));
    struct Retire {
        ~Retire() { EnregistreFicheVentilateur(nullptr); }
    } retire;

    TColonne *vh7 = p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VH7"));
    ASSERT_NE(vh7, nullptr);
    auto *bouton = p.page->findChild<QPushButton *>(QStringLiteral("btImprimerVentilo"));
    ASSERT_NE(bouton, nullptr);
    p.page->SelectionnerEtage(0);
    ASSERT_TRUE(bouton->isEnabled());
    bouton->click();
    ASSERT_EQ(f->demandes, 1);
    const QStringList deVH7 = f->ventilateurs;
    ASSERT_FALSE(deVH7.isEmpty());
    EXPECT_EQ(f->typeVentilation, 2);
    p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton2"))->click();

    TColonne *vb5 = Conduit(QStringLiteral("VB5"));
    ASSERT_NE(vb5, nullptr);
    p.entre(*vb5);
    const QString motif = QStringLiteral("Aucun ventilateur n'est listé pour le conduit « VB5 » : c'est une amenée "
                                         "d'air naturelle, par la sortie en toiture « %1 », sans ventilateur.")
                              .arg(TrouveTourelle(*vb5)->Libelle());
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_EQ(bouton->toolTip(), motif);
    bouton->click();
    EXPECT_EQ(f->demandes, 1);
    for (const char *nom : {"imgDebitPressionTourelle", "imgDebitPressionCaisson"}) {
        const QLabel *img = p.page->findChild<QLabel *>(QLatin1String(nom));
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->toolTip(), motif) << nom;
        EXPECT_TRUE(img->pixmap().isNull()) << nom;
    }
    // The fan row shows its outlet: still nothing listed.
    p.page->SelectionnerEtage(0);
    EXPECT_EQ(p.page->OngletActif(), static_cast<int>(TOngletProduit::Souche));
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_EQ(ContexteColonneEnCours().ListeResultats->Count(), 0);

    // Its own box fans.
    p.page->Pager()->setCurrentIndex(static_cast<int>(TOngletProduit::Caisson));
    ASSERT_TRUE(bouton->isEnabled());
    EXPECT_TRUE(bouton->toolTip().isEmpty());
    bouton->click();
    ASSERT_EQ(f->demandes, 2);
    EXPECT_FALSE(f->ventilateurs.isEmpty());
    EXPECT_NE(f->ventilateurs, deVH7);
    EXPECT_EQ(f->typeVentilation, 3);
    EXPECT_DOUBLE_EQ(f->qMax, ResumeScenarios().DebitDefavorable());
}

// Belvédère VB4 lets the air in through facade openings: its fan row cannot
// be selected (its top floor is), nothing is ever listed, and the disabled
// « Voir la fiche ventilateur » and the curve pictures say what the conduit
// is instead of sending the user to a fan page.
TEST(PageColonneFicheVentilateur, OuvrantsEnFacadeNommes)
{
    Programme p;
    EnregistreFicheVentilateur(std::make_unique<TFicheEnregistree>());
    struct Retire {
        ~Retire() { EnregistreFicheVentilateur(nullptr); }
    } retire;
    ASSERT_NE(p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VB4")), nullptr);
    p.page->SelectionnerEtage(0);
    QApplication::processEvents();
    const QString motif = QStringLiteral("Aucun ventilateur n'est listé pour le conduit « VB4 » : c'est une amenée "
                                         "d'air naturelle, par des ouvrants de désenfumage en façade, sans ventilateur.");
    auto *bouton = p.page->findChild<QPushButton *>(QStringLiteral("btImprimerVentilo"));
    ASSERT_NE(bouton, nullptr);
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_EQ(bouton->toolTip(), motif);
    for (const char *nom : {"imgDebitPressionTourelle", "imgDebitPressionCaisson"})
        EXPECT_EQ(p.page->findChild<QLabel *>(QLatin1String(nom))->toolTip(), motif) << nom;
}

// The enlarged curve left open when the page is left (the main window closed
// on the column page) is not shown over the next conduit: it was the curve
// of another conduit's fan.
TEST(PageColonneFicheVentilateur, CourbeAgrandieDUnAutreConduitFermee)
{
    Programme p;
    TColonne *vh7 = p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VH7"));
    ASSERT_NE(vh7, nullptr);
    p.page->SelectionnerEtage(0);
    QWidget *zoom = p.page->findChild<QWidget *>(QStringLiteral("frmZoomGraph"));
    ASSERT_NE(zoom, nullptr);
    p.page->GraphiqueClick();
    ASSERT_TRUE(zoom->isVisible());
    p.page->Fermer();
    TColonne *vb5 = Conduit(QStringLiteral("VB5"));
    ASSERT_NE(vb5, nullptr);
    p.entre(*vb5);
    EXPECT_FALSE(zoom->isVisible());
}
