/*
 * Maps each floor nature to the XML element that stores it and reads or writes that element's
 * fields and networks. The constant table in ElementsEtage gives each nature its element name, its
 * column in the field table and, for Zobu, HOVIMAT and Tourelle, two network members with their
 * element names. ChampsElement turns a column into an ordered field list, which SauveChampsEtage
 * and ChargeChampsEtage walk. SauveElementEtage and ChargeElementEtage combine the two for one
 * element, and the named Sauve/Charge wrappers pick the element by nature.
 */
#include "StudyModel/Engine/Etude/ElementsEtage.h"

#include "StudyModel/Engine/Etude/ReseauXml.h"
#include "StudyModel/Engine/Etude/ValeursEtudeXml.h"

#include <algorithm>
#include <array>

// Built on first call and returned by reference, so pointers handed out by ElementDeNature stay
// valid for the whole run. Volet, Defaut and Ouvrant carry no networks; Zobu and HOVIMAT share the
// same two members.
const std::vector<TElementEtage> &ElementsEtage()
{
    static const std::vector<TElementEtage> elements = {
        {XmlVolet, "Volet", NatureVolet, nullptr, nullptr, nullptr, nullptr},
        {XmlZobu, "Zobu", NatureZobu, &TEtage::ReseauConduitZobu, "ReseauConduitZobu", &TEtage::ReseauZobuGrille, "ReseauZobuGrille"},
        {XmlHovimat, "HOVIMAT", NatureHovimat, &TEtage::ReseauConduitZobu, "ReseauConduitZobu", &TEtage::ReseauZobuGrille, "ReseauZobuGrille"},
        {XmlDefaut, "Defaut", NatureDefaut, nullptr, nullptr, nullptr, nullptr},
        {XmlTourelle, "Tourelle", NatureTourelle, &TEtage::ReseauRaccordement, "ReseauRaccordement", &TEtage::ReseauRefoulement, "ReseauRefoulement"},
        {XmlOuvrant, "Ouvrant", NatureOuvrant, nullptr, nullptr, nullptr, nullptr},
    };
    return elements;
}

const TElementEtage *ElementDeNature(uint8_t nature)
{
    // A linear scan over six entries; the first entry with that nature is returned.
    for (const TElementEtage &e : ElementsEtage())
        if (e.nature == nature)
            return &e;
    return nullptr;
}

void OublieReseauxNonEnregistres(TEtage &etage)
{
    // A nature missing from the table gives nullptr, and then both Zobu networks are emptied. For
    // example, a Tourelle floor keeps ReseauRaccordement and ReseauRefoulement, which are not in
    // this list, but loses both Zobu networks; a Zobu or HOVIMAT floor keeps them.
    const TElementEtage *element = ElementDeNature(etage.Nature);
    const TReseau vide;
    for (TReseau TEtage::*reseau : {&TEtage::ReseauConduitZobu, &TEtage::ReseauZobuGrille})
        if (!element || (element->reseau1 != reseau && element->reseau2 != reseau))
            (etage.*reseau).Assign(&vide);
}

const std::vector<const TDescripteurChamp *> &ChampsElement(TElementEtageXml colonne)
{
    // Built once for every column; later calls only index the array, so the descriptor table must
    // not change after the first call.
    static const auto tables = [] {
        std::array<std::vector<const TDescripteurChamp *>, NbElementsEtageXml> t;
        for (int c = 0; c < NbElementsEtageXml; ++c) {
            auto &liste = t[static_cast<std::size_t>(c)];
            for (const TDescripteurChamp &champ : DescripteursEtage())
                if (champ.xml[static_cast<std::size_t>(c)].mode != TModeXml::Absent)
                    liste.push_back(&champ);
            // Fields that are only read have no position: they go last.
            auto rang = [c](const TDescripteurChamp *champ) {
                // Fields in Absent mode were left out above, so only positioned and read-only
                // fields reach this ranking.
                const TPosXml pos = champ->xml[static_cast<std::size_t>(c)];
                return pos.mode == TModeXml::LuSeulement ? 10000 : pos.rang;
            };
            // The sort is stable, so fields of equal rank keep the descriptor table's order. For
            // example, ranks 3, 1 and one read-only field come out as 1, 3, then the read-only one
            // at 10000.
            std::stable_sort(liste.begin(), liste.end(),
                             [&rang](const TDescripteurChamp *a, const TDescripteurChamp *b) { return rang(a) < rang(b); });
        }
        return t;
    }();
    return tables[colonne];
}

void SauveChampsEtage(TElementEcrit element, const TEtage &etage, TElementEtageXml colonne)
{
    for (const TDescripteurChamp *champ : ChampsElement(colonne)) {
        switch (champ->xml[colonne].mode) {
        case TModeXml::LuSeulement:
            break;
        case TModeXml::Accesseur:
            // The only field written through its accessor is the label.
            EcritValeur(element.AjouteEnfant(champ->nomXml), etage.Libelle());
            break;
        default:
            // The last argument is true only in Arrondi2 mode, which is passed on to EcritChamp as
            // its rounding flag.
            EcritChamp(element, champ->nomXml, etage, champ->membre, champ->xml[colonne].mode == TModeXml::Arrondi2);
            break;
        }
    }
}

bool ChargeChampsEtage(TEnfantsXml &enfants, TEtage &etage, TElementEtageXml colonne, TContexteLecture &ctx)
{
    for (const TDescripteurChamp *champ : ChampsElement(colonne)) {
        const TModeXml mode = champ->xml[colonne].mode;
        if (mode == TModeXml::EcritSeulement)
            continue;
        // This field is read from the file only when TypeEtage is 1.
        if (mode == TModeXml::DecalageSelonType && etage.TypeEtage != 1) {
            // An extraction conduit has no offset, whatever the file says; a
            // conduit of another type keeps the field as it is.
            if (etage.TypeEtage == 0)
                AffecteValeurChamp(etage, *champ, TValeurChamp(0), etage.TypeEtage, QString());
            continue;
        }
        // The first field that fails stops the read, and the fields read before it stay assigned
        // on the floor.
        if (!LitChamp(enfants, champ->nomXml, etage, champ->membre, ctx))
            return false;
    }
    return true;
}

void SauveElementEtage(TElementEcrit etageXml, const TEtage &etage, const TElementEtage &element)
{
    // A null parent element writes nothing at all, not even the empty child.
    if (etageXml.EstNul())
        return;
    const TElementEcrit e = etageXml.AjouteEnfant(element.nom);
    // The table fills reseau1 and reseau2 together, so testing one is enough. Networks are written
    // before the value children.
    if (element.reseau1 != nullptr) {
        SauveReseau(e, etage.*element.reseau1, element.nomReseau1);
        SauveReseau(e, etage.*element.reseau2, element.nomReseau2);
    }
    SauveChampsEtage(e, etage, element.colonne);
}

bool ChargeElementEtage(TEnfantsXml &enfantsEtage, TEtage &etage, const TElementEtage &element, TContexteLecture &ctx)
{
    const TElementXml e = enfantsEtage.Enfant(element.nom);
    if (e.EstNul())
        return ctx.Echec(QStringLiteral("élément « %1 » absent").arg(QLatin1String(element.nom)));
    TEnfantsXml enfants(e);
    // Fields are read before networks, whatever order the file holds them in.
    if (!ChargeChampsEtage(enfants, etage, element.colonne, ctx))
        return false;
    if (element.reseau1 == nullptr)
        return true;
    const TElementXml premier = enfants.Enfant(element.nomReseau1);
    // A missing first network is skipped. A failed read aborts only when the context has recorded
    // a failure; otherwise the floor keeps what was read.
    if (!premier.EstNul() && !ChargeReseau(premier, etage.*element.reseau1, ctx) && ctx.EnEchec())
        return false;
    // The second network is part of the product: without it the floor is
    // incomplete.
    const TElementXml second = enfants.Enfant(element.nomReseau2);
    if (second.EstNul())
        return ctx.Echec(QStringLiteral("réseau « %1 » absent de l'élément « %2 »")
                             .arg(QLatin1String(element.nomReseau2), QLatin1String(element.nom)));
    if (!ChargeReseau(second, etage.*element.reseau2, ctx))
        return ctx.Echec(QStringLiteral("réseau « %1 » sans élément « Depart »").arg(QLatin1String(element.nomReseau2)));
    return true;
}

namespace {
void Sauve(TElementEcrit etageXml, const TEtage &etage, uint8_t nature)
{
    // Every wrapper below passes a nature present in the table, so the lookup here finds an entry.
    SauveElementEtage(etageXml, etage, *ElementDeNature(nature));
}
bool Charge(TElementXml etageXml, TEtage &etage, uint8_t nature, TContexteLecture &ctx)
{
    TEnfantsXml enfants(etageXml);
    return ChargeElementEtage(enfants, etage, *ElementDeNature(nature), ctx);
}
} // namespace

void SauveEtageVolet(TElementEcrit x, const TEtage &e) { Sauve(x, e, NatureVolet); }
void SauveEtageTourelle(TElementEcrit x, const TEtage &e) { Sauve(x, e, NatureTourelle); }
void SauveEtageDefaut(TElementEcrit x, const TEtage &e) { Sauve(x, e, NatureDefaut); }
void SauveEtageZobu(TElementEcrit x, const TEtage &e) { Sauve(x, e, NatureZobu); }
void SauveEtageOuvrant(TElementEcrit x, const TEtage &e) { Sauve(x, e, NatureOuvrant); }
void SauveEtageHovimat(TElementEcrit x, const TEtage &e) { Sauve(x, e, NatureHovimat); }
// The uint8_t argument is ignored; ChargeChampsEtage uses the floor's TypeEtage.
bool ChargeEtageVolet(TElementXml x, TEtage &e, uint8_t, TContexteLecture &ctx) { return Charge(x, e, NatureVolet, ctx); }
bool ChargeEtageTourelle(TElementXml x, TEtage &e, uint8_t, TContexteLecture &ctx) { return Charge(x, e, NatureTourelle, ctx); }
bool ChargeEtageDefaut(TElementXml x, TEtage &e, uint8_t, TContexteLecture &ctx) { return Charge(x, e, NatureDefaut, ctx); }
bool ChargeEtageZobu(TElementXml x, TEtage &e, uint8_t, TContexteLecture &ctx) { return Charge(x, e, NatureZobu, ctx); }
bool ChargeEtageOuvrant(TElementXml x, TEtage &e, uint8_t, TContexteLecture &ctx) { return Charge(x, e, NatureOuvrant, ctx); }
bool ChargeEtageHovimat(TElementXml x, TEtage &e, uint8_t, TContexteLecture &ctx) { return Charge(x, e, NatureHovimat, ctx); }
