// The roof-fan characteristics table shipped with the program, against the
// fan table and the fan catalogue.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/CaracTourelles.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

using namespace ColonneFixtures;

// Each shipped fan-table row of type "Gurbix" must have a characteristics entry found by its
// designation; looking that entry up again by its article code must return the same pointer, and
// that code must equal the catalogue fan's first article code.
TEST(ColonneDonneesLivrees, CaracteristiquesDesTourelles)
{
    TCaracTourelles carac;
    QString erreur;
    // The table is loaded from the source tree's Donnees folder, and a successful load must leave
    // the error text empty.
    ASSERT_TRUE(carac.Charge(TestSupport::sourcePath(QStringLiteral("Donnees/")) + kFichierCaracTourelles, erreur));
    EXPECT_TRUE(erreur.isEmpty());
    int tourelles = 0;
    for (const TEnr_Vent_Selec &v : TableLivree()) {
        if (v.FType != QLatin1String("Gurbix"))
            continue;
        ++tourelles;
        const std::string nom = v.FAbrege.toStdString();
        const TCaracTourelle *t = carac.ParDesignation(v.FDesignation);
        ASSERT_NE(t, nullptr) << nom;
        EXPECT_EQ(carac.ParCodeArticle(t->CodeArticle), t) << nom;
        const TBaseVentilateur *f = CatalogueLivre().GetVentilateurByAbrege(v.FAbrege);
        ASSERT_NE(f, nullptr) << nom;
        EXPECT_EQ(t->CodeArticle, f->CodeArticle1) << nom;
        EXPECT_TRUE(QStringList({"SOBU1", "FEKLO2", "GIWRA2", "SOBU2"}).contains(t->ToutEnUn)) << nom;
        EXPECT_TRUE(QStringList({"XAMO1", "XAMO2"}).contains(t->Interrupteur)) << nom;
        EXPECT_TRUE(QStringList({"RUDO1", "RUDO2"}).contains(t->Pressostat)) << nom;
        EXPECT_TRUE(QStringList({"RUDO12", "RUDO22"}).contains(t->SecondPressostat)) << nom;
        EXPECT_FALSE(t->SoucheToiture.isEmpty()) << nom;
    }
    // Requiring at least ten matching rows keeps the loop from passing vacuously when no row is
    // checked.
    EXPECT_GE(tourelles, 10);
    // An unknown article code yields a null pointer rather than some entry.
    EXPECT_EQ(carac.ParCodeArticle(QStringLiteral("inconnu")), nullptr);

    TCaracTourelles absente;
    // A missing file makes Charge fail, names the file between guillemets in the error text, and
    // leaves the table with no entries.
    EXPECT_FALSE(absente.Charge(TestSupport::sourcePath(QStringLiteral("Donnees/absent.csv")), erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("« absent.csv »")));
    EXPECT_EQ(absente.Count(), 0);
}
