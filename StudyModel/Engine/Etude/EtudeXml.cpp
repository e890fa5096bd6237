#include "StudyModel/Engine/Etude/EtudeXml.h"

#include "StudyModel/Engine/Etude/ElementsEtage.h"
#include "StudyModel/Engine/Etude/ReseauXml.h"
#include "StudyModel/Engine/Etude/ValeursEtudeXml.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "Platform/Core/TravailParallele.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

const TChampXml<TBatimentTmx> kChampsEntete[] = {
    {"NomEtude", &TBatimentTmx::NomEtude},
    {"Commentaire", &TBatimentTmx::Commentaire},
    {"Date", &TBatimentTmx::Date},
    {"Emetteur", &TBatimentTmx::Emetteur},
    {"Destinataire", &TBatimentTmx::Destinataire},
    {"NomSauvegarde", &TBatimentTmx::NomSauvegarde},
    {"RepSauvegarde", &TBatimentTmx::RepSauvegarde},
    {"RepSauvegardeDevis", &TBatimentTmx::RepSauvegardeDevis},
    {"TauxDeFuite", &TBatimentTmx::TauxDeFuite},
    {"DevisCreePourLeProjet", &TBatimentTmx::DevisCreePourLeProjet},
    {"TransfoPlenum", &TBatimentTmx::TransfoPlenum},
    {"IndexProjetQuote", &TBatimentTmx::IndexProjetQuote},
    {"IndexReferenceQuote", &TBatimentTmx::IndexReferenceQuote},
    {"telephoneExp", &TBatimentTmx::telephoneExp},
    {"societeDest", &TBatimentTmx::societeDest},
    {"adresseDest", &TBatimentTmx::adresseDest},
    {"codePostalDest", &TBatimentTmx::codePostalDest},
    {"villeDest", &TBatimentTmx::villeDest},
    {"paysDest", &TBatimentTmx::paysDest},
    {"emailDest", &TBatimentTmx::emailDest},
    {"telephoneDest", &TBatimentTmx::telephoneDest},
};

// The conduit's fields after "NumColonne" and "TypeColonne" (the first is
// read before the conduit exists, the second is given by the element's name).
const TChampXml<TColonne> kChampsColonne[] = {
    {"NomColonne", &TColonne::NomColonne},
    {"NombreEtage", &TColonne::NombreEtage},
    {"Materiau", &TColonne::Materiau},
    {"HauteurSousPlafond", &TColonne::HauteurSousPlafond},
    {"LargeurConduit", &TColonne::LargeurConduit},
    {"ProfondeurConduit", &TColonne::ProfondeurConduit},
    {"OrdreColonne", &TColonne::IndexConduit},
    {"OrdreFinal", &TColonne::OrdreConduit},
    {"ConduitInverse", &TColonne::ConduitInverse},
    {"DebitDeFuiteTolerable", &TColonne::DebitDeFuiteTolerable},
};

// Networks a floor element may hold among its own children.
const char *const kReseauxEtage[] = {"ReseauDevoiement", "ReseauConduitZobu", "ReseauZobuGrille",
                                     "ReseauRaccordement", "ReseauRefoulement"};
TReseau TEtage::*const kMembresReseauxEtage[] = {&TEtage::ReseauDevoiement, &TEtage::ReseauConduitZobu,
                                                 &TEtage::ReseauZobuGrille, &TEtage::ReseauRaccordement,
                                                 &TEtage::ReseauRefoulement};

// a.b.c.d packed as a×10^11 + b×10^8 + c×10^5 + d×100 in 128 bits (no part
// overflows). A missing "." leaves its part empty and passes the rest on.
__int128 VersionCompactee(const QString &version)
{
    QString reste = version;
    __int128 total = 0;
    const long long poids[] = {100000000000LL, 100000000LL, 100000LL};
    for (long long p : poids) {
        const qsizetype point = reste.indexOf(QLatin1Char('.'));
        if (point >= 0) {
            total += static_cast<__int128>(StrToIntSansErreur(reste.left(point))) * p;
            reste = reste.mid(point + 1);
        }
    }
    return total + static_cast<__int128>(StrToIntSansErreur(reste)) * 100;
}

} // namespace

namespace {
// The network element, its flow, departure and arrival (six children each),
// its list and one component of seven elements per component.
std::size_t NombreElementsReseau(const TReseau &reseau)
{
    return 17 + 7 * static_cast<std::size_t>(reseau.Liste.Count());
}
} // namespace

namespace {
// From this many conduits a study is read and written on a few threads, a
// conduit at a time on each.
constexpr std::size_t kConduitsEnParallele = 4;
constexpr std::size_t kFilsLecture = 4;

// The elements of one conduit.
std::size_t NombreElementsXmlColonne(const TColonne &colonne)
{
    std::size_t n = 3 + std::size(kChampsColonne);
    for (const TEtage *etage : colonne) {
        n += 1 + ChampsElement(XmlEtage).size() + NombreElementsReseau(etage->ReseauDevoiement);
        if (const TElementEtage *element = ElementDeNature(etage->Nature)) {
            n += 1 + ChampsElement(element->colonne).size();
            if (element->reseau1 != nullptr)
                n += NombreElementsReseau(etage->*element->reseau1) + NombreElementsReseau(etage->*element->reseau2);
        }
    }
    return n;
}
} // namespace

std::size_t NombreElementsXml(const TBatimentTmx &etude)
{
    std::size_t n = 3 + std::size(kChampsEntete) + 2;
    for (const TColonne *colonne : etude)
        n += NombreElementsXmlColonne(*colonne);
    return n;
}

bool VersionEtudePlusRecente(const QString &versionFichier, const QString &versionProgramme)
{
    const QString zero = QStringLiteral("0.0.0.0");
    if (versionProgramme == zero || versionFichier == zero)
        return false;
    return VersionCompactee(versionFichier) > VersionCompactee(versionProgramme);
}

void SauveEntete(TElementEcrit racine, const TBatimentTmx &etude, const QString &versionProgramme,
                 bool optionKrabelsUniquement)
{
    const TElementEcrit entete = racine.AjouteEnfant("Entete");
    EcritChamps(entete, etude, kChampsEntete);
    EcritValeur(entete.AjouteEnfant("VersionApplication"), versionProgramme);
    entete.AjouteEnfant("UtiliserKrabelsUniquement").SetTexteUtf8(optionKrabelsUniquement ? "OK" : "NOK");
}

TLectureEntete ChargeEntete(TElementXml entete, TBatimentTmx &etude, const QString &versionProgramme,
                            std::optional<bool> &optionKrabelsUniquement, TContexteLecture &ctx)
{
    ctx.lieu = QStringLiteral("en-tête de l'étude");
    const QString version = QString::fromUtf8(TexteTrimme(entete.Enfant("VersionApplication").TexteUtf8()));
    if (!version.isEmpty() && VersionEtudePlusRecente(version, versionProgramme))
        return TLectureEntete::VersionPlusRecente;
    if (!LitChamps(entete, etude, kChampsEntete, ctx))
        return TLectureEntete::Endommagee;
    const QByteArrayView option = TexteTrimme(entete.Enfant("UtiliserKrabelsUniquement").TexteUtf8());
    if (option == "OK")
        optionKrabelsUniquement = true;
    else if (option == "NOK")
        optionKrabelsUniquement = false;
    return TLectureEntete::Lue;
}

void SauveBatiment(TElementEcrit racine, const TBatimentTmx &etude)
{
    const TElementEcrit batiment = racine.AjouteEnfant("Batiment");
    EcritValeur(batiment.AjouteEnfant("NumBatiment"), etude.NumBatiment);
    if (static_cast<std::size_t>(etude.Count()) < kConduitsEnParallele) {
        for (const TColonne *colonne : etude)
            SauveColonne(batiment, *colonne);
        return;
    }
    // Many conduits: each written on its own, with the indentation it has
    // under the building, by a few threads; then all in their order.
    std::vector<QByteArray> textes(static_cast<std::size_t>(etude.Count()));
    Platform::ExecuteEnParallele(textes.size(), kFilsLecture, [&](std::size_t i) {
        const TColonne &colonne = *etude.GetItem(static_cast<int>(i));
        TEcrivainXml fragment(textes[i], static_cast<qsizetype>(NombreElementsXmlColonne(colonne)) * 48, 1);
        SauveColonne(fragment.Parent(), colonne);
        fragment.Termine();
    });
    for (QByteArray &texte : textes) {
        batiment.AjouteEcrits(texte);
        texte = QByteArray();
    }
}

namespace {

// A conduit's own values (number and fields), before its floors; null when
// they cannot be read (the fault in ctx). lieuColonne: the place its floors'
// messages name.
std::unique_ptr<TColonne> LitEnteteColonne(TElementXml element, TBatimentTmx &etude, uint8_t typeColonne,
                                           TContexteLecture &ctx, QString &lieuColonne)
{
    ctx.lieu = QStringLiteral("conduit n° %1 du bâtiment").arg(etude.Count() + 1);
    const TElementXml numero = element.Enfant("NumColonne");
    if (numero.EstNul()) {
        ctx.Echec(QStringLiteral("élément « NumColonne » absent"));
        return nullptr;
    }
    int8_t num = 0;
    if (!LitValeur(numero, num, ctx))
        return nullptr;
    auto colonne = std::make_unique<TColonne>(num, typeColonne, &etude);
    const QString genre = typeColonne == 0 ? QStringLiteral("d'extraction") : QStringLiteral("d'amenée d'air");
    ctx.lieu = QStringLiteral("conduit %1 n° %2").arg(genre).arg(num);
    if (!LitChamps(element, *colonne, kChampsColonne, ctx))
        return nullptr;
    lieuColonne = QStringLiteral("conduit %1 « %2 »").arg(genre, colonne->NomColonne);
    return colonne;
}

// Its floors, wherever they stand among its children.
bool LitEtagesColonne(TElementXml element, TColonne &colonne, uint8_t typeColonne, const QString &lieuColonne,
                      TContexteLecture &ctx)
{
    for (TElementXml e = element.PremierEnfant(); !e.EstNul(); e = e.Suivant()) {
        if (e.NomUtf8() != "Etage")
            continue;
        ctx.lieu = lieuColonne;
        if (!ChargeEtage(e, colonne, typeColonne, ctx))
            return false;
    }
    return true;
}

// A study of many conduits: each conduit's own values first, in order, as
// the reading one by one meets them (a conduit's default index follows the
// conduits before it); then the floors of every conduit, each conduit on
// whichever thread is free, with a context of its own. The fault reported
// is the one the reading one by one would meet first.
bool ChargeConduitsEnParallele(const std::vector<std::pair<TElementXml, uint8_t>> &conduits, TBatimentTmx &etude,
                               TContexteLecture &ctx)
{
    struct TConduit {
        TColonne *colonne = nullptr;
        QString lieu;
        TContexteLecture ctx;
        bool lu = false;
    };
    std::vector<TConduit> lus(conduits.size());
    TContexteLecture ctxEntetes;
    std::size_t entetesLues = 0;
    for (; entetesLues < conduits.size(); ++entetesLues) {
        TConduit &c = lus[entetesLues];
        std::unique_ptr<TColonne> colonne
            = LitEnteteColonne(conduits[entetesLues].first, etude, conduits[entetesLues].second, ctxEntetes, c.lieu);
        if (!colonne)
            break;
        c.colonne = colonne.get();
        etude.Add(std::move(colonne));
    }
    // The pictures folder of the floors, asked for once here.
    if (ctx.dossierImages.isNull())
        ctx.dossierImages = GetRepertoireImages();
    Platform::ExecuteEnParallele(entetesLues, kFilsLecture, [&](std::size_t i) {
        TConduit &c = lus[i];
        c.ctx.dossierImages = ctx.dossierImages;
        c.lu = LitEtagesColonne(conduits[i].first, *c.colonne, conduits[i].second, c.lieu, c.ctx);
    });
    for (std::size_t i = 0; i < entetesLues; ++i)
        if (!lus[i].lu)
            return ctx.ReprendEchec(lus[i].ctx);
    if (entetesLues < conduits.size())
        return ctx.ReprendEchec(ctxEntetes);
    return true;
}

} // namespace

bool ChargeBatiment(TElementXml batiment, TBatimentTmx &etude, TContexteLecture &ctx)
{
    std::vector<std::pair<TElementXml, uint8_t>> conduits;
    for (TElementXml e = batiment.PremierEnfant(); !e.EstNul(); e = e.Suivant()) {
        const QByteArrayView nom = e.NomUtf8();
        if (nom == "Extraction")
            conduits.emplace_back(e, 0);
        else if (nom == "Amenee")
            conduits.emplace_back(e, 1);
    }
    if (conduits.size() >= kConduitsEnParallele)
        return ChargeConduitsEnParallele(conduits, etude, ctx);
    for (const auto &[e, type] : conduits)
        if (!ChargeColonne(e, etude, type, ctx))
            return false;
    return true;
}

void SauveColonne(TElementEcrit batiment, const TColonne &colonne)
{
    if (colonne.TypeColonne > 1)
        return;
    const TElementEcrit e = batiment.AjouteEnfant(colonne.TypeColonne == 0 ? "Extraction" : "Amenee");
    EcritValeur(e.AjouteEnfant("NumColonne"), colonne.NumColonne);
    EcritValeur(e.AjouteEnfant("TypeColonne"), colonne.TypeColonne);
    EcritChamps(e, colonne, kChampsColonne);
    for (const TEtage *etage : colonne)
        SauveEtage(e, *etage);
}

bool ChargeColonne(TElementXml element, TBatimentTmx &etude, uint8_t typeColonne, TContexteLecture &ctx)
{
    QString lieuColonne;
    std::unique_ptr<TColonne> colonne = LitEnteteColonne(element, etude, typeColonne, ctx, lieuColonne);
    if (!colonne)
        return false;
    TColonne &c = *colonne;
    etude.Add(std::move(colonne));
    return LitEtagesColonne(element, c, typeColonne, lieuColonne, ctx);
}

void SauveEtage(TElementEcrit colonneXml, const TEtage &etage)
{
    const TElementEcrit e = colonneXml.AjouteEnfant("Etage");
    SauveChampsEtage(e, etage, XmlEtage);
    SauveReseau(e, etage.ReseauDevoiement, "ReseauDevoiement");
    if (const TElementEtage *element = ElementDeNature(etage.Nature))
        SauveElementEtage(e, etage, *element);
}

bool ChargeEtage(TElementXml element, TColonne &colonne, uint8_t typeColonne, TContexteLecture &ctx)
{
    // The floor's place is told only in a message (see TContexteLecture).
    ctx.ligneEtage = colonne.Count() + 1;
    ctx.numeroEtage.reset();
    // Every lookup among the floor's children goes through one list of them.
    TEnfantsXml enfants(element);
    const TElementXml numero = enfants.Enfant("NumEtage");
    if (numero.EstNul())
        return ctx.Echec(QStringLiteral("élément « NumEtage » absent"));
    int8_t num = 0;
    if (!LitValeur(numero, num, ctx))
        return false;
    ctx.numeroEtage = num;
    // The first nature element present gives the nature.
    const TElementEtage *nature = nullptr;
    for (const TElementEtage &e : ElementsEtage())
        if (!enfants.Enfant(e.nom).EstNul()) {
            nature = &e;
            break;
        }
    if (nature == nullptr)
        return ctx.Echec(QStringLiteral("nature inconnue (aucun élément « Volet », « Zobu », « HOVIMAT », "
                                        "« Defaut », « Tourelle » ou « Ouvrant »)"));

    if (ctx.dossierImages.isNull())
        ctx.dossierImages = GetRepertoireImages();
    // The floor holds exactly the components of the file: its lists start empty.
    auto etage = std::make_unique<TEtage>(num, nature->nature, typeColonne, ctx.dossierImages, false);
    if (!ChargeChampsEtage(enfants, *etage, XmlEtage, ctx))
        return false;
    for (std::size_t i = 0; i < std::size(kReseauxEtage); ++i) {
        const TElementXml reseau = enfants.Enfant(kReseauxEtage[i]);
        if (!reseau.EstNul() && !ChargeReseau(reseau, (*etage).*kMembresReseauxEtage[i], ctx) && ctx.EnEchec())
            return false;
    }
    if (!ChargeElementEtage(enfants, *etage, *nature, ctx))
        return false;
    colonne.Add(std::move(etage));
    ctx.ligneEtage = 0;
    return true;
}
