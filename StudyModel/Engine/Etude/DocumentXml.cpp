#include "StudyModel/Engine/Etude/DocumentXml.h"

#include "Platform/Core/GrandesPages.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

// Elements --------------------------------------------------------------------

QByteArrayView TElementXml::NomUtf8() const
{
    if (EstNul())
        return {};
    return FDocument->FNoms[static_cast<std::size_t>(FDocument->FNoeuds[static_cast<std::size_t>(FIndex)].nom)];
}

QString TElementXml::Nom() const { return QString::fromUtf8(NomUtf8()); }

TElementXml TElementXml::AjouteEnfant(QByteArrayView nom) const
{
    if (EstNul())
        return {};
    return TElementXml(FDocument, FDocument->AjouteNoeud(FIndex, FDocument->InterneNom(nom)));
}

void TElementXml::SetTexte(const QString &texte) const { SetTexteUtf8(texte.toUtf8()); }

void TElementXml::SetTexteUtf8(QByteArrayView texte) const
{
    if (!EstNul())
        FDocument->RemplaceTexte(FIndex, texte);
}

QString TElementXml::Texte() const { return QString::fromUtf8(TexteUtf8()); }

QByteArrayView TElementXml::TexteUtf8() const
{
    if (EstNul())
        return {};
    return FDocument->TexteNoeud(FDocument->FNoeuds[static_cast<std::size_t>(FIndex)]);
}

TElementXml TElementXml::Enfant(QByteArrayView nom) const
{
    if (EstNul())
        return {};
    const int32_t idNom = FDocument->ChercheNom(nom);
    if (idNom < 0)
        return {};
    const auto &noeuds = FDocument->FNoeuds;
    for (int32_t i = noeuds[static_cast<std::size_t>(FIndex)].premier; i >= 0; i = noeuds[static_cast<std::size_t>(i)].suivant)
        if (noeuds[static_cast<std::size_t>(i)].nom == idNom)
            return TElementXml(FDocument, i);
    return {};
}

TElementXml TElementXml::EnfantOuCree(QByteArrayView nom) const
{
    const TElementXml enfant = Enfant(nom);
    return enfant.EstNul() ? AjouteEnfant(nom) : enfant;
}

std::vector<TElementXml> TElementXml::Enfants() const
{
    std::vector<TElementXml> enfants;
    if (EstNul())
        return enfants;
    enfants.reserve(static_cast<std::size_t>(NombreEnfants()));
    for (TElementXml e = PremierEnfant(); !e.EstNul(); e = e.Suivant())
        enfants.push_back(e);
    return enfants;
}

int TElementXml::NombreEnfants() const
{
    return EstNul() ? 0 : FDocument->FNoeuds[static_cast<std::size_t>(FIndex)].nbEnfants;
}

TElementXml TElementXml::PremierEnfant() const
{
    if (EstNul())
        return {};
    const int32_t i = FDocument->FNoeuds[static_cast<std::size_t>(FIndex)].premier;
    return i < 0 ? TElementXml() : TElementXml(FDocument, i);
}

TElementXml TElementXml::Suivant() const
{
    if (EstNul())
        return {};
    const int32_t i = FDocument->FNoeuds[static_cast<std::size_t>(FIndex)].suivant;
    return i < 0 ? TElementXml() : TElementXml(FDocument, i);
}

// Document --------------------------------------------------------------------

// Children lookups -------------------------------------------------------------

TEnfantsXml::TEnfantsXml(TElementXml parent) : FDocument(parent.FDocument)
{
    if (FDocument == nullptr)
        return;
    TDocumentXml &doc = *FDocument;
    const auto &noeuds = doc.FNoeuds;
    const auto n = static_cast<std::size_t>(noeuds[static_cast<std::size_t>(parent.FIndex)].nbEnfants);
    FNoeuds.reserve(n);
    FNoms.reserve(n);
    if (doc.FMarquesNoms.size() < doc.FNoms.size())
        doc.FMarquesNoms.resize(doc.FNoms.size(), 0);
    if (++doc.FMarque == 0) {
        std::fill(doc.FMarquesNoms.begin(), doc.FMarquesNoms.end(), 0);
        doc.FMarque = 1;
    }
    for (int32_t i = noeuds[static_cast<std::size_t>(parent.FIndex)].premier; i >= 0; i = noeuds[static_cast<std::size_t>(i)].suivant) {
        const int32_t nom = noeuds[static_cast<std::size_t>(i)].nom;
        uint32_t &marque = doc.FMarquesNoms[static_cast<std::size_t>(nom)];
        if (marque == doc.FMarque)
            FNomsUniques = false;
        marque = doc.FMarque;
        FNoeuds.push_back(i);
        FNoms.push_back(nom);
    }
}

TElementXml TEnfantsXml::Enfant(QByteArrayView nom)
{
    if (FDocument == nullptr || FNoeuds.empty())
        return {};
    // Children in the reader's order: the next one is usually the one asked for.
    if (FNomsUniques && QByteArrayView(FDocument->FNoms[static_cast<std::size_t>(FNoms[FCurseur])]) == nom) {
        const int32_t noeud = FNoeuds[FCurseur];
        FCurseur = (FCurseur + 1) % FNoeuds.size();
        return TElementXml(FDocument, noeud);
    }
    const int32_t idNom = FDocument->ChercheNom(nom);
    if (idNom < 0)
        return {};
    const std::size_t n = FNoeuds.size();
    // With a repeated name the first one must win: search from the start.
    const std::size_t depart = FNomsUniques ? FCurseur : 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (depart + k) % n;
        if (FNoms[i] == idNom) {
            FCurseur = (i + 1) % n;
            return TElementXml(FDocument, FNoeuds[i]);
        }
    }
    return {};
}

// Document --------------------------------------------------------------------

void TDocumentXml::Vide()
{
    FCacheNoms = CacheNomsVide();
    FMarquesNoms.clear();
    FMarque = 0;
    FSource.clear();
    FTextes.clear();
    FNoeuds.clear();
    FNoms.clear();
    FIndexNoms.clear();
    FRacine = -1;
}

TElementXml TDocumentXml::CreeRacine(QByteArrayView nom)
{
    Vide();
    FRacine = AjouteNoeud(-1, InterneNom(nom));
    return TElementXml(this, FRacine);
}

void TDocumentXml::Reserve(std::size_t elements, qsizetype octetsTextes)
{
    FNoeuds.reserve(elements);
    FTextes.reserve(octetsTextes);
    Platform::conseilleGrandesPages(FTextes.data(), static_cast<std::size_t>(FTextes.capacity()));
}

TElementXml TDocumentXml::Racine() { return FRacine < 0 ? TElementXml() : TElementXml(this, FRacine); }

std::size_t TDocumentXml::CleCacheNom(QByteArrayView nom)
{
    // FNV-1a: names are short, and a few collisions only cost a hash lookup.
    uint32_t h = 2166136261u;
    for (const char c : nom)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h % kTailleCacheNoms;
}

int32_t TDocumentXml::InterneNom(QByteArrayView nom)
{
    const int32_t existant = ChercheNom(nom);
    if (existant >= 0)
        return existant;
    const auto id = static_cast<int32_t>(FNoms.size());
    FNoms.emplace_back(nom.data(), nom.size());
    FIndexNoms.insert(FNoms.back(), id);
    FCacheNoms[CleCacheNom(nom)] = id;
    return id;
}

int32_t TDocumentXml::ChercheNom(QByteArrayView nom) const
{
    const std::size_t cle = CleCacheNom(nom);
    const int32_t enCache = FCacheNoms[cle];
    if (enCache >= 0 && QByteArrayView(FNoms[static_cast<std::size_t>(enCache)]) == nom)
        return enCache;
    const int32_t id = FIndexNoms.value(QByteArray::fromRawData(nom.data(), nom.size()), -1);
    if (id >= 0)
        FCacheNoms[cle] = id;
    return id;
}

int32_t TDocumentXml::AjouteNoeud(int32_t parent, int32_t nom)
{
    const auto index = static_cast<int32_t>(FNoeuds.size());
    TNoeud noeud;
    noeud.nom = nom;
    FNoeuds.push_back(noeud);
    if (parent >= 0) {
        TNoeud &p = FNoeuds[static_cast<std::size_t>(parent)];
        if (p.dernier >= 0)
            FNoeuds[static_cast<std::size_t>(p.dernier)].suivant = index;
        else
            p.premier = index;
        p.dernier = index;
        ++p.nbEnfants;
    }
    return index;
}

QByteArrayView TDocumentXml::TexteNoeud(const TNoeud &noeud) const
{
    switch (noeud.stockage) {
    case DansSource: return QByteArrayView(FSource.constData() + noeud.texteDebut, noeud.texteLongueur);
    case DansTextes: return QByteArrayView(FTextes.constData() + noeud.texteDebut, noeud.texteLongueur);
    default: return {};
    }
}

void TDocumentXml::RemplaceTexte(int32_t index, QByteArrayView texte)
{
    TNoeud &noeud = FNoeuds[static_cast<std::size_t>(index)];
    noeud.stockage = SansTexte;
    noeud.texteLongueur = 0;
    AjouteTexte(index, texte);
}

void TDocumentXml::AjouteTexte(int32_t index, QByteArrayView texte)
{
    if (texte.isEmpty())
        return;
    // A text lying in this document's own buffer must be copied before the
    // buffer grows.
    const std::less<const char *> avant;
    const char *debutTextes = FTextes.constData();
    const bool interne = !avant(texte.data(), debutTextes) && avant(texte.data(), debutTextes + FTextes.capacity());
    const QByteArray copie = interne ? texte.toByteArray() : QByteArray::fromRawData(texte.data(), texte.size());
    TNoeud &noeud = FNoeuds[static_cast<std::size_t>(index)];
    // The node's text must end the buffer before it can grow in place.
    const bool enFin = noeud.stockage == DansTextes && noeud.texteDebut + noeud.texteLongueur == static_cast<uint64_t>(FTextes.size());
    if (noeud.stockage != SansTexte && !enFin) {
        const QByteArray ancien = TexteNoeud(noeud).toByteArray();
        noeud.texteDebut = static_cast<uint32_t>(FTextes.size());
        FTextes.append(ancien);
        noeud.stockage = DansTextes;
    } else if (noeud.stockage == SansTexte) {
        noeud.texteDebut = static_cast<uint32_t>(FTextes.size());
        noeud.texteLongueur = 0;
        noeud.stockage = DansTextes;
    }
    FTextes.append(copie);
    noeud.texteLongueur += static_cast<uint32_t>(copie.size());
}

void TDocumentXml::AjouteTexteSource(int32_t index, qsizetype debut, qsizetype longueur)
{
    TNoeud &noeud = FNoeuds[static_cast<std::size_t>(index)];
    if (noeud.stockage == SansTexte) {
        noeud.stockage = DansSource;
        noeud.texteDebut = static_cast<uint32_t>(debut);
        noeud.texteLongueur = static_cast<uint32_t>(longueur);
        return;
    }
    AjouteTexte(index, QByteArrayView(FSource.constData() + debut, longueur));
}

// Writing ---------------------------------------------------------------------

QByteArray TDocumentXml::Sauve() const
{
    QByteArray octets;
    // Each element: its name twice, its indentation and the markup around.
    qsizetype taille = 64 + FSource.size() + FTextes.size();
    for (const TNoeud &noeud : FNoeuds)
        taille += 2 * FNoms[static_cast<std::size_t>(noeud.nom)].size() + 24;
    TEcrivainXml ecrivain(octets, taille);
    Ecrit(ecrivain);
    return octets;
}

bool TDocumentXml::Sauve(QIODevice &appareil) const
{
    TEcrivainXml ecrivain(appareil);
    return Ecrit(ecrivain);
}

bool TDocumentXml::Ecrit(TEcrivainXml &ecrivain) const
{
    if (FRacine < 0)
        return ecrivain.Termine();
    auto noeud = [this](int32_t index) -> const TNoeud & { return FNoeuds[static_cast<std::size_t>(index)]; };
    auto nom = [this](const TNoeud &n) { return QByteArrayView(FNoms[static_cast<std::size_t>(n.nom)]); };

    // Walk without recursion: each frame holds the element written and its
    // next child.
    struct TCadre {
        TElementEcrit element;
        int32_t prochain;
    };
    std::vector<TCadre> pile;
    const TElementEcrit racine = ecrivain.Racine(nom(noeud(FRacine)));
    racine.SetTexteUtf8(TexteNoeud(noeud(FRacine)));
    pile.push_back({racine, noeud(FRacine).premier});
    while (!pile.empty()) {
        TCadre &cadre = pile.back();
        if (cadre.prochain < 0) {
            pile.pop_back();
            continue;
        }
        const TNoeud &enfant = noeud(cadre.prochain);
        cadre.prochain = enfant.suivant;
        const TElementEcrit e = cadre.element.AjouteEnfant(nom(enfant));
        e.SetTexteUtf8(TexteNoeud(enfant));
        if (enfant.premier >= 0)
            pile.push_back({e, enfant.premier});
    }
    return ecrivain.Termine();
}
