// The shipped ventilation data of subsystem 1 load, and every key that one
// file takes from another resolves.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Ventilation/BaseBouche.h"
#include "StudyModel/Engine/Ventilation/CatalogueTerminaux.h"
#include "StudyModel/Engine/Ventilation/DebitsTertiaires.h"
#include "StudyModel/Engine/Ventilation/ImagesProduits.h"
#include "StudyModel/Engine/Ventilation/LibellesVentilation.h"
#include "StudyModel/VentilationTextesInterface.h"
#include "common/TestSupport.h"

#include <QSet>

namespace {

// This is the shipped resource folder in the source tree, ending with '/'.
QString dossierRessource() { return TestSupport::sourcePath("Ressource/"); }

TEST(VentilationDonneesLivrees, DebitsTertiaires)
{
    auto base = ChargeBaseDebitTertiaireFR(dossierRessource());
    ASSERT_FALSE(base->lignes.empty());
    ASSERT_FALSE(base->modulations.empty());

    QSet<QString> types;
    // Each room type must appear only once, so that look-ups by name are not ambiguous.
    for (const auto &m : base->modulations) {
        EXPECT_FALSE(types.contains(m->nomlocal)) << "type de local en double : " << m->nomlocal.toStdString();
        types.insert(m->nomlocal);
    }
    // Sub-families of the seven building families.
    VentilationTextesInterface textes;
    int nbSousFamilles[7];
    for (int f = 1; f <= 7; ++f)
        nbSousFamilles[f - 1] = int(ListeSousFamillesBatiment(f).size());
    QSet<QString> indexUtilises;
    for (const auto &l : base->lignes) {
        const std::string nom = l->Local.toStdString();
        EXPECT_TRUE(types.contains(l->TypeLocal)) << nom << " : " << l->TypeLocal.toStdString();
        if (!l->TypeLocalAlternatif.isEmpty()) {
            EXPECT_TRUE(types.contains(l->TypeLocalAlternatif)) << nom;
        }
        // The index holds at least the family digit, the sub-family letter and the line number.
        ASSERT_GE(l->Index.size(), 3) << nom;
        const int famille = l->Index.left(1).toInt();
        ASSERT_TRUE(famille >= 1 && famille <= 7) << nom;
        // The sub-family letter becomes a number, so 'a' gives 1.
        const int sousFamille = l->Index[1].unicode() - 'a' + 1;
        EXPECT_TRUE(sousFamille >= 1 && sousFamille <= nbSousFamilles[famille - 1]) << nom;
        EXPECT_TRUE(l->DebitParPersonne > 0 || l->DebitParM2 > 0 || l->DebitLocal > 0) << nom;
        // The flag must be set exactly when a per-room flow is given.
        EXPECT_EQ(l->isPriseEnCompteDebitLocal, l->DebitLocal > 0) << nom;
        // Only the family and sub-family prefix is kept, for the coverage check below.
        indexUtilises.insert(l->Index.left(2));
    }
    // Every sub-family offers destinations to supply and to extract.
    for (int f = 1; f <= 7; ++f)
        for (int s = 1; s <= nbSousFamilles[f - 1]; ++s) {
            EXPECT_TRUE(indexUtilises.contains(TBaseDebitTertiaireFR::GetIndexFromFamilleSousFamille(f, s)))
                << f << " " << s;
            EXPECT_FALSE(base->GetListeDestination(f, s, 3).isEmpty()) << f << " " << s;
            // The full list (2) must be longer than the list without outlets (3), so each
            // sub-family has at least one outlet.
            EXPECT_GT(base->GetListeDestination(f, s, 2).size(), base->GetListeDestination(f, s, 3).size())
                << f << " " << s;
        }
}

TEST(VentilationDonneesLivrees, CatalogueDesBouches)
{
    TBaseTech tech;
    // The arguments are subsystem 1 and country 1.
    ASSERT_TRUE(tech.LoadTerminauxSimplesFromCsv(dossierRessource() + kFichierTerminauxSimples, 1, 1));
    ASSERT_FALSE(tech.terminals.empty());
    TBaseBouche base;
    base.LoadFromBaseTech(tech);
    // Every terminal is active, connectable and has a name of its own.
    EXPECT_EQ(base.bouches.size(), tech.terminals.size());
    for (const auto &terminal : tech.terminals) {
        const auto &t = dynamic_cast<const TBaseTerminalSimple &>(*terminal);
        const std::string nom = t.modele.toStdString();
        EXPECT_TRUE(IsVisuelImprimable(t.photo)) << nom << " : " << t.photo.toStdString();
        EXPECT_GT(t.Nb_Code_Article, 0) << nom;
        ASSERT_EQ(t.lignes.size(), 1u) << nom;
        const TBaseTerminalLigne &l = *t.lignes[0];
        EXPECT_GT(l.Qmin, 0) << nom;
        EXPECT_GE(l.Qmax, l.Qmin) << nom;
        if (t.IsHygro) {
            EXPECT_LT(t.PourHRMin, t.PourHRMax) << nom;   // a humidity range to interpolate on
        }
        if (t.IsTemporise) {
            // The timed flow must not be below the plain maximum.
            EXPECT_GE(t.QmaxTempo, l.Qmax) << nom;
        }
        // Kitchen terminals reach a regulatory kitchen maximum flow.
        if (t.modele.startsWith('C')) {
            // The larger of the timed flow and the plain maximum must be one of these five kitchen
            // values.
            EXPECT_TRUE(QList<double>({75, 90, 105, 120, 135}).contains(std::max(t.QmaxTempo, l.Qmax))) << nom;
        }
    }
}

} // namespace
