/*
 * Builds test conduits and calculation benches for the column engine tests. Colonne lays out the
 * fan row and the defaults row first, then calls AjouteVolet once per floor, which always slips
 * the new floor in before the defaults row. The shipped catalogues are loaded by function-local
 * statics, so each is read once per process and shared by every caller. TBanc's conduit
 * constructor wraps the conduit in a one-conduit study and hands it to the study constructor. That
 * constructor copies the catalogues into the bench's own members and builds the context over them.
 */
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "DesignDialogs/Engine/TableVentilateursChargement.h"
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "PressureDrop/Engine/LibellesComposants.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Etude/TableAk.h"
#include "common/TestSupport.h"

#include <stdexcept>

namespace ColonneFixtures {

TEtage &AjouteVolet(TColonne &colonne, int numEtage, uint32_t debit, uint8_t nature)
{
    // The floor takes the column's own type, so it matches the fan and defaults rows.
    auto e = std::make_unique<TEtage>(static_cast<int8_t>(numEtage), nature, colonne.TypeColonne);
    e->ComposantPose = true;
    e->FamilleVolet = 0;
    e->Debit = debit;
    e->LargeurConduit = 600;
    e->ProfondeurConduit = 400;
    e->HauteurSousPlafond = 3000;
    e->DimensionX = 500;
    e->DimensionY = 400;
    e->Section = 16;
    e->DegreCoupeFeu = 0;
    // The reference is taken before the move, since e is empty afterwards; the object itself keeps
    // its address inside the column.
    TEtage &ref = *e;
    // Floors go before the defaults row when there is one.
    int position = colonne.Count();
    // Example with two floors: the column starts as fan, defaults (count 2), so floor 1 goes to
    // index 1 and floor 2 to index 2, giving fan, 1, 2, defaults.
    if (position > 0 && colonne.GetItem(position - 1)->Nature == NatureDefaut)
        --position;
    colonne.Insert(position, std::move(e));
    return ref;
}

std::unique_ptr<TColonne> Colonne(int nbEtages, uint32_t debit, uint8_t type)
{
    auto colonne = std::make_unique<TColonne>(1, type, nullptr);
    auto tourelle = std::make_unique<TEtage>(0, NatureTourelle, type);
    tourelle->LargeurConduit = 600;
    tourelle->ProfondeurConduit = 400;
    colonne->Add(std::move(tourelle));
    auto defaut = std::make_unique<TEtage>(-1, NatureDefaut, type);
    colonne->Add(std::move(defaut));
    for (int n = 1; n <= nbEtages; ++n)
        AjouteVolet(*colonne, n, debit);
    return colonne;
}

const TLstVolets &VoletsLivres()
{
    static const TLstVolets volets = [] {
        TLstVolets v;
        Charge_Structure_Volet(v, TestSupport::sourcePath(QStringLiteral("Donnees/")));
        return v;
    }();
    return volets;
}

const TLstGrilles &GrillesLivrees()
{
    static const TLstGrilles grilles = [] {
        TLstGrilles g;
        Charge_Structure_Grilles_Exterieures(g, TestSupport::sourcePath(QStringLiteral("Donnees/")));
        // The Ak table is loaded only on the first call, alongside the grilles.
        ChargeTableAk(TestSupport::sourcePath(QStringLiteral("Donnees/")));
        return g;
    }();
    return grilles;
}

TBaseZelbor &CatalogueLivre()
{
    // A mutable catalogue shared by all callers, so one test's changes stay visible to the tests
    // that follow.
    static TBaseZelbor *catalogue = [] {
        auto *c = new TBaseZelbor;
        const QString r = TestSupport::sourcePath(QStringLiteral("Ressource/"));
        c->LoadVentilateursFromCsv(r + QStringLiteral("Ventilateurs.csv"), r + QStringLiteral("CourbesExternes/"),
                                   r + QStringLiteral("EfficaciteExterneEN131417/"), 0, false);
        return c;
    }();
    return *catalogue;
}

const TTableVentilateurs &TableLivree()
{
    static const std::unique_ptr<TTableVentilateurs> table = [] {
        auto t = std::make_unique<TTableVentilateurs>();
        QString message;
        ChargementDonneesVentilo(TestSupport::sourcePath(QStringLiteral("Donnees/")) + kFichierTableVentilateurs,
                                 *t, message);
        return t;
    }();
    return *table;
}

const QStringList &LibellesLivres()
{
    static const QStringList libelles = [] {
        QStringList l;
        ChargeLibellesComposants(TestSupport::sourcePath(QStringLiteral("Donnees/Lib_comp.csv")), l);
        return l;
    }();
    return libelles;
}

std::unique_ptr<TBatimentTmx> ExempleLivre(const QString &fichier)
{
    TResultatLectureEtude lecture =
        LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/") + fichier), QStringLiteral("9.9.9.9"));
    // Aborts the test with the reader's message rather than returning an empty study.
    if (!lecture.Reussi())
        throw std::runtime_error(lecture.message.toStdString());
    return std::move(lecture.etude);
}

TBanc::TBanc(std::unique_ptr<TColonne> colonne, bool catalogues)
    : TBanc(
          [&] {
              // The lambda runs before the delegated constructor, so the conduit is already inside
              // the study at index 0.
              auto e = std::make_unique<TBatimentTmx>(1);
              e->NomEtude = QStringLiteral("Résidence d'essai");
              e->Add(std::move(colonne));
              return e;
          }(),
          0, catalogues)
{
}

TBanc::TBanc(std::unique_ptr<TBatimentTmx> etudeLue, int indice, bool catalogues) : etude(std::move(etudeLue))
{
    // The shared catalogues are copied into the bench, so tests may edit them freely. Without
    // catalogues, volets and grilles stay empty, the table stays default-built, and the fan
    // catalogue is passed as null.
    if (catalogues) {
        volets = VoletsLivres();
        grilles = GrillesLivrees();
        *table = TableLivree();
    }
    const TCataloguesColonne sources{&volets, &grilles, catalogues ? &CatalogueLivre() : nullptr, table.get(),
                                     &LibellesLivres()};
    // The context points into this bench's own members, which is why copying is deleted.
    c = tables.Contexte(etude->GetItem(indice), etude.get(), sources);
}

TEtage &TBanc::etage(int numero)
{
    // Number 0 always means the fan row, which TrouveEtage is not asked for.
    if (numero == 0)
        return tourelle();
    TEtage *e = TrouveEtage(colonne(), numero);
    if (!e)
        throw std::runtime_error("étage absent");
    return *e;
}

TEtage &TBanc::tourelle()
{
    TEtage *t = TrouveTourelle(colonne());
    if (!t)
        throw std::runtime_error("ligne de ventilateur absente");
    return *t;
}

} // namespace ColonneFixtures
