/*
 * Shared helpers for the report tests: they find the shipped resource folder, load the catalogues,
 * fill the interface texts, set up a smoke-extraction duty and a fan on it, point a
 * TEditionRapport at the shipped resources, and run external PDF tools on the written files. The
 * product catalogue and the motor data are loaded once into function-local statics that are kept
 * for the whole process, so every test shares them. The fan catalogue is reloaded on each call,
 * because tests flag fans or move them out. A test usually calls SaisieExtraction, then
 * PrepareVentilateur, then PrepareRapport, prints, and finally checks the file with VerifiePdf,
 * PagePdf and CompareAvecReference.
 */
#include "RapportFixtures.h"

#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyPrinting/Engine/Rapport/EditionRapport.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace RapportFixtures {

// With the default empty argument this returns the Ressource folder itself. Callers append a
// trailing slash to subfolder names.
QString Ressource(const QString &relatif) { return TestSupport::sourcePath(QStringLiteral("Ressource/") + relatif); }

std::unique_ptr<TBaseZelbor> CatalogueVentilateurs()
{
    auto c = std::make_unique<TBaseZelbor>();
    // The catalogue is read from the Ressource folder and its external-curve and EN 13141-7
    // efficiency subfolders. A new object is returned each time, so changes made by one test never
    // reach another.
    ChargeCatalogueVentilateurs(*c, Ressource(), Ressource(QStringLiteral("CourbesExternes/")), false, 1,
                                Ressource(QStringLiteral("EfficaciteExterneEN131417/")));
    return c;
}

const TClumberaNew &Produits()
{
    // The lambda runs only on the first call. The heap object is never deleted, so the returned
    // reference, and the pointer PrepareRapport stores, stay valid in every later test.
    static const TClumberaNew *produits = [] {
        auto *p = new TClumberaNew;
        p->LoadFromCsv(1, Ressource(), Ressource(QStringLiteral("Catalogue_Zelbor/")));
        return p;
    }();
    return *produits;
}

const TDonneesElectriques &Electriques()
{
    // Loaded once and kept for the process, like the product catalogue above.
    static const TDonneesElectriques *donnees = [] {
        auto *d = new TDonneesElectriques;
        d->chargementDesDonnees(Ressource());
        return d;
    }();
    return *donnees;
}

void RemplitTextesInterface()
{
    // Each pair is an interface text index and its label. 107 "Non" is the damper cell the duty
    // tables show, and 2 and 3 are the side names printed on the fan's type lines.
    const std::pair<int, const char *> textes[] = {
        {19, "Ouverture"}, {20, "Hors du domaine réglable"}, {54, "Débit"}, {69, "Débit maximum"},
        {70, "Débit minimum"}, {71, "Nombre de logements"}, {75, "m³/h"}, {77, "tr/mn"}, {106, "Oui"}, {107, "Non"},
        {128, "Nom"}, {225, "Description"}, {226, "Domaine d'application"}, {227, "Mise en oeuvre"},
        {228, "CARACTÉRISTIQUES"}, {229, "CARACTÉRISTIQUES ÉLECTRIQUES"}, {230, "CARACTÉRISTIQUES ACOUSTIQUE"},
        {231, "CARACTÉRISTIQUES AÉRAULIQUE"}, {232, "CARACTÉRISTIQUES GÉNÉRALES"},
        {233, "CARACTÉRISTIQUES HYDRAULIQUE"}, {234, "CARACTÉRISTIQUES THERMIQUES"}, {236, "Les plus produits"},
        {237, "Conformité(s)"}, {238, "Accessoires"}, {239, "CERTIFICATIONS"}, {241, "ENCOMBREMENT"},
        {243, "Données résultat de l'étude"}, {269, "Pa"}, {270, "Pression"}, {2, "Extraction"}, {3, "Soufflage"},
    };
    // The texts go into the shared TextesInterface store, so this must run before any table or
    // report that reads a label.
    for (const auto &[index, texte] : textes)
        TextesInterface().Ecrit(index, QString::fromUtf8(texte));
}

// Metier 5 makes the results page draw the curve. With the default qmin and pmin of 0,
// PrepareVentilateur derives the minimum duty itself.
void SaisieExtraction(TSaisie &s, double qmax, double pmax, double qmin, double pmin)
{
    s.Metier = 5;
    s.CurrentTypeVentilation = 2;
    s.TauxFuite = 20;
    s.QmaxExt = qmax;
    s.PMaxExt = pmax;
    s.QminExt = qmin;
    s.PMinExt = pmin;
}

void PrepareVentilateur(TBaseVentilateur &v, const TSaisie &s)
{
    v.CurrentTypeVentilateur = 1;
    THypotheses h;
    h.IsDesenfumageExtraction = true;
    // When no minimum is set, it is derived: half the max flow with leakage, and a quarter of
    // PMaxExt. With pmax 250 and pmin 0 the min pressure is 62.5.
    const double qmin = s.QminExt > 0 ? s.QminExtFuite() : s.QmaxExtFuite() / 2;
    const double pmin = s.PMinExt > 0 ? s.PMinExt : s.PMaxExt / 4;
    // The four out-arguments are the fan's own fields: the user and curve pressures at the min and
    // max points. These are the fields the duty tables read, the same ones the first duty-table
    // test sets by hand.
    v.CalculePointsPressionPourDesenfumage(h, qmin, pmin, s.QmaxExtFuite(), s.PMaxExt, v.PointPressionUser_AQmin,
                                           v.PointPressionUser_AQmax, v.PointPressionSurCourbePv_AQmin,
                                           v.PointPressionSurCourbeGv_AQmax);
}

void PrepareRapport(TEditionRapport &r, const QString &fichier, const TBaseZelbor *liste)
{
    r.TitreImpression = QStringLiteral("Rapport");
    r.NomProjet = QStringLiteral("Projet Désenfumage");
    r.Technique = QStringLiteral("Désenfumage");
    r.NumPage = 1;
    r.OutputFileName = fichier;
    r.listeVentilateurs = liste;
    r.pathImage = Ressource(QStringLiteral("Image/"));
    r.PathRessource = Ressource();
    r.pathCatalogueZelbor = Ressource(QStringLiteral("Catalogue_Zelbor/"));
    r.VersionLogiciel = QStringLiteral("1.0.0.1");
    // Pointers to the function-local statics, valid for the whole process.
    r.Catalogue = &Produits();
    r.Electriques = &Electriques();
    r.DateEdition = QDate(2026, 3, 2);
}

QString Outil(const QString &programme, const QStringList &arguments, bool *ok)
{
    QProcess p;
    p.start(programme, arguments);
    // Waits up to 60 s. A timeout, a crash or a non-zero exit code all count as a failure.
    const bool fini = p.waitForFinished(60000);
    const bool reussi = fini && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = reussi;
    // A failure records a non-fatal gtest failure with the command line and its stderr, and the
    // test goes on. The returned empty text then makes the caller's own content checks fail as
    // well.
    if (!reussi) {
        ADD_FAILURE() << programme.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString VerifiePdf(const QString &fichier, int *pages)
{
    bool ok = false;
    const QString info = Outil(QStringLiteral("pdfinfo"), {fichier}, &ok);
    // Stays -1 if no "Pages:" line is found, for example when pdfinfo failed. "Pages:" is 6
    // characters, so mid(6) starts at the count.
    if (pages) {
        *pages = -1;
        for (const QString &ligne : info.split(QLatin1Char('\n')))
            if (ligne.startsWith(QLatin1String("Pages:")))
                *pages = ligne.mid(6).trimmed().toInt();
    }
    // The output of qpdf and pdftoppm is thrown away. These tools count only through the failure
    // Outil records. The 20 dpi render goes into a temporary folder deleted on return.
    Outil(QStringLiteral("qpdf"), {QStringLiteral("--check"), fichier});
    QTemporaryDir dossier;
    Outil(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), fichier,
                                       dossier.filePath(QStringLiteral("p"))});
    // "-" sends the text to stdout, which Outil returns.
    return Outil(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fichier, QStringLiteral("-")});
}

QImage PagePdf(const QString &fichier, int page, int dpi)
{
    QTemporaryDir dossier;
    const QString base = dossier.filePath(QStringLiteral("page"));
    // With the same -f and -l page and -singlefile, pdftoppm writes exactly base + ".png" with no
    // page suffix. If it fails, the returned QImage is null.
    Outil(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                       QString::number(page), QStringLiteral("-l"), QString::number(page),
                                       QStringLiteral("-singlefile"), QStringLiteral("-png"), fichier, base});
    return QImage(base + QStringLiteral(".png"));
}

void CompareAvecReference(const QImage &image, const QString &reference)
{
    // References are looked up under the rapport/ folder of the test data. 0.01 and 3.0 are the
    // tolerances passed on to TestSupport::compareAvecReference.
    TestSupport::compareAvecReference(image, TestSupport::dataPath(QStringLiteral("rapport/") + reference), 0.01, 3.0);
}

} // namespace RapportFixtures
