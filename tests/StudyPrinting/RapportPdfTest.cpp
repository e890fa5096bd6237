// The fan-selection report as a whole: which fans are printed, what the
// results page says, the technical sheets of the shipped catalogue, the
// reference pages, and the failures that leave no file.
#include "RapportFixtures.h"

#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyPrinting/Engine/Rapport/EditionRapport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace RapportFixtures;

namespace {

class RapportPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        RemplitTextesInterface();
        ASSERT_TRUE(dossier.isValid());
        catalogue = CatalogueVentilateurs();
    }
    TBaseVentilateur &fan(const char *abrege)
    {
        TBaseVentilateur *v = catalogue->GetVentilateurByAbrege(QLatin1String(abrege));
        if (!v)
            throw std::runtime_error(abrege);
        return *v;
    }
    QString chemin(const QString &nom) const { return dossier.filePath(nom); }

    QTemporaryDir dossier;
    std::unique_ptr<TBaseZelbor> catalogue;
};

} // namespace

TEST_F(RapportPdf, TwoSpeedGurbixAndZumerakPagesMatchTheirReferences)
{
    struct Cas {
        const char *abrege;
        double qmax, pmax, qmin, pmin;
        const char *reference;
    };
    for (const Cas &c : {Cas{"GURBIX_500_2V", 7500, 300, 3750, 80, "gurbix_500_2v"},
                         Cas{"ZUMERAK_F400_280", 3500, 400, 0, 0, "zumerak_f400_280"}}) {
        TSaisie s;
        SaisieExtraction(s, c.qmax, c.pmax, c.qmin, c.pmin);
        TBaseVentilateur &v = fan(c.abrege);
        PrepareVentilateur(v, s);
        v.IsSelected = true;
        const QString fichier = chemin(QString::fromLatin1(c.reference) + QStringLiteral(".pdf"));
        TEditionRapport r;
        PrepareRapport(r, fichier, catalogue.get());
        ASSERT_TRUE(r.ImprimerDocumentTMS(s, false)) << r.Erreur.toStdString();
        v.IsSelected = false;
        int pages = 0;
        const QString texte = VerifiePdf(fichier, &pages);
        EXPECT_GE(pages, 2) << c.abrege;
        for (const char *attendu : {"DESCRIPTION DE LA SELECTION", "DONNEES RESULTAT DE L'ETUDE", "ENCOMBREMENT",
                                    "CARACTÉRISTIQUES ACOUSTIQUE", "Nom du projet", "Projet Désenfumage"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << c.abrege << " " << attendu;
        for (int p = 1; p <= pages; ++p)
            CompareAvecReference(PagePdf(fichier, p, 50),
                                 QStringLiteral("%1_page%2.png").arg(QLatin1String(c.reference)).arg(p));
        QFile::copy(fichier, QStringLiteral("/tmp/") + QString::fromLatin1(c.reference) + QStringLiteral(".pdf"));
    }
}
