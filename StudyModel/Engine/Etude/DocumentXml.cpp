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

// Output of the writer: appends by copying into a buffer. Into an array, the
// buffer is the array, sized in advance (doubled when it runs out) and cut to
// its length at the end; into a device, it is a piece of the text, written
// out each time it is full.
class TDocumentXml::TSortie {
public:
    TSortie(QByteArray &octets, qsizetype taille) : FOctets(octets)
    {
        FOctets.resize(std::max<qsizetype>(taille, 64));
        FDonnees = FOctets.data();
        Platform::conseilleGrandesPages(FDonnees, static_cast<std::size_t>(FOctets.size()));
    }
    explicit TSortie(QIODevice &appareil) : FOctets(FMorceau), FAppareil(&appareil)
    {
        FMorceau.resize(kTailleMorceau);
        FDonnees = FMorceau.data();
    }
    void Ajoute(const char *texte, qsizetype longueur)
    {
        if (longueur <= 0)
            return;
        if (FLongueur + longueur > FOctets.size()) {
            if (FAppareil != nullptr) {
                Vide();
                if (longueur > FOctets.size()) {
                    Ecrit(texte, longueur);
                    return;
                }
            } else {
                FOctets.resize(std::max(FLongueur + longueur, 2 * FOctets.size()));
                FDonnees = FOctets.data();
            }
        }
        std::memcpy(FDonnees + FLongueur, texte, static_cast<std::size_t>(longueur));
        FLongueur += longueur;
    }
    void Ajoute(QByteArrayView texte) { Ajoute(texte.data(), texte.size()); }
    void Ajoute(const QByteArray &texte) { Ajoute(texte.constData(), texte.size()); }
    void Ajoute(const char *texte) { Ajoute(texte, static_cast<qsizetype>(std::strlen(texte))); }
    void Ajoute(char c) { Ajoute(&c, 1); }
    // False when the device refused part of the text.
    bool Termine()
    {
        if (FAppareil != nullptr)
            Vide();
        else
            FOctets.resize(FLongueur);
        return !FEchec;
    }

    // The text with the markup characters escaped; characters XML cannot
    // carry (control characters other than tab and line feed, U+FFFE,
    // U+FFFF) are left out, and a carriage return is kept as a reference.
    void AjouteTexteEchappe(QByteArrayView texte)
    {
        const char *d = texte.data();
        const qsizetype n = texte.size();
        qsizetype debut = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const auto c = static_cast<unsigned char>(d[i]);
            const char *remplacement = nullptr;
            qsizetype saut = 1;
            if (c == '&')
                remplacement = "&amp;";
            else if (c == '<')
                remplacement = "&lt;";
            else if (c == '>')
                remplacement = "&gt;";
            else if (c == '\r')
                remplacement = "&#13;";
            else if (c < 0x20 && c != '\t' && c != '\n')
                remplacement = "";
            else if (c == 0xEF && i + 2 < n && static_cast<unsigned char>(d[i + 1]) == 0xBF
                     && (static_cast<unsigned char>(d[i + 2]) & 0xFE) == 0xBE) {
                remplacement = "";
                saut = 3;
            } else {
                continue;
            }
            Ajoute(d + debut, i - debut);
            Ajoute(remplacement);
            i += saut - 1;
            debut = i + 1;
        }
        Ajoute(d + debut, n - debut);
    }

    void AjouteIndentation(std::size_t niveau)
    {
        static const std::string espaces(512, ' ');
        std::size_t reste = niveau * 2;
        while (reste > 0) {
            const std::size_t morceau = std::min(reste, espaces.size());
            Ajoute(espaces.data(), static_cast<qsizetype>(morceau));
            reste -= morceau;
        }
    }

private:
    // A piece small enough to stay in the processor's cache.
    static constexpr qsizetype kTailleMorceau = 512 * 1024;
    void Ecrit(const char *texte, qsizetype longueur)
    {
        if (!FEchec && FAppareil->write(texte, longueur) != longueur)
            FEchec = true;
    }
    void Vide()
    {
        Ecrit(FDonnees, FLongueur);
        FLongueur = 0;
    }

    QByteArray FMorceau;
    QByteArray &FOctets;
    QIODevice *FAppareil = nullptr;
    bool FEchec = false;
    char *FDonnees = nullptr;
    qsizetype FLongueur = 0;
};


QByteArray TDocumentXml::Sauve() const
{
    QByteArray octets;
    // Each element: its name twice, its indentation and the markup around.
    qsizetype taille = 64 + FSource.size() + FTextes.size();
    for (const TNoeud &noeud : FNoeuds)
        taille += 2 * FNoms[static_cast<std::size_t>(noeud.nom)].size() + 24;
    TSortie sortie(octets, taille);
    Ecrit(sortie);
    return octets;
}

bool TDocumentXml::Sauve(QIODevice &appareil) const
{
    TSortie sortie(appareil);
    return Ecrit(sortie);
}

bool TDocumentXml::Ecrit(TSortie &sortie) const
{
    sortie.Ajoute("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    if (FRacine < 0)
        return sortie.Termine();

    // Writes an element's start (and, without children, its whole element);
    // true when its children follow.
    auto ouvre = [&](int32_t index, std::size_t niveau) {
        const TNoeud &noeud = FNoeuds[static_cast<std::size_t>(index)];
        const QByteArray &nom = FNoms[static_cast<std::size_t>(noeud.nom)];
        const QByteArrayView texte = TexteNoeud(noeud);
        sortie.AjouteIndentation(niveau);
        sortie.Ajoute('<');
        sortie.Ajoute(nom);
        if (noeud.premier < 0 && texte.isEmpty()) {
            sortie.Ajoute("/>\r\n");
            return false;
        }
        sortie.Ajoute('>');
        sortie.AjouteTexteEchappe(texte);
        if (noeud.premier >= 0) {
            sortie.Ajoute("\r\n");
            return true;
        }
        sortie.Ajoute("</");
        sortie.Ajoute(nom);
        sortie.Ajoute(">\r\n");
        return false;
    };

    // Walk without recursion: each frame holds the next child to write.
    struct TCadre {
        int32_t noeud;
        int32_t prochain;
    };
    std::vector<TCadre> pile;
    if (ouvre(FRacine, 0))
        pile.push_back({FRacine, FNoeuds[static_cast<std::size_t>(FRacine)].premier});
    while (!pile.empty()) {
        TCadre &cadre = pile.back();
        if (cadre.prochain < 0) {
            const TNoeud &noeud = FNoeuds[static_cast<std::size_t>(cadre.noeud)];
            pile.pop_back();
            sortie.AjouteIndentation(pile.size());
            sortie.Ajoute("</");
            sortie.Ajoute(FNoms[static_cast<std::size_t>(noeud.nom)]);
            sortie.Ajoute(">\r\n");
            continue;
        }
        const int32_t enfant = cadre.prochain;
        cadre.prochain = FNoeuds[static_cast<std::size_t>(enfant)].suivant;
        if (ouvre(enfant, pile.size()))
            pile.push_back({enfant, FNoeuds[static_cast<std::size_t>(enfant)].premier});
    }
    return sortie.Termine();
}
