#include "StudyModel/Engine/Etude/EcrivainXml.h"

#include "Platform/Core/GrandesPages.h"

#include <algorithm>
#include <cstring>
#include <string>

// Output of the writer: appends by copying into a buffer. Into an array, the
// buffer is the array, sized in advance (doubled when it runs out) and cut to
// its length at the end; into a device, it is a piece of the text, written
// out each time it is full.
class TEcrivainXml::TSortie {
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

// Elements ----------------------------------------------------------------------

TElementEcrit TElementEcrit::AjouteEnfant(QByteArrayView nom) const
{
    return FEcrivain == nullptr ? TElementEcrit() : FEcrivain->AjouteEnfant(*this, nom);
}

void TElementEcrit::SetTexteUtf8(QByteArrayView texte) const
{
    if (FEcrivain != nullptr)
        FEcrivain->SetTexte(*this, texte);
}

void TElementEcrit::SetTexte(const QString &texte) const
{
    if (FEcrivain != nullptr && !texte.isEmpty())
        FEcrivain->SetTexte(*this, texte.toUtf8());
}

// Writer ------------------------------------------------------------------------

TEcrivainXml::TEcrivainXml(QByteArray &octets, qsizetype tailleAttendue)
    : FSortie(std::make_unique<TSortie>(octets, tailleAttendue))
{
}

TEcrivainXml::TEcrivainXml(QIODevice &appareil) : FSortie(std::make_unique<TSortie>(appareil)) {}

TEcrivainXml::~TEcrivainXml() = default;

TElementEcrit TEcrivainXml::Racine(QByteArrayView nom)
{
    if (FDeclaration)
        return {};
    FDeclaration = true;
    FSortie->Ajoute("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    FOuverts.push_back({nom, ++FSerie, EnAttente});
    return TElementEcrit(this, 0, FSerie);
}

bool TEcrivainXml::EstOuvert(const TElementEcrit &e) const
{
    // A handle on an element already closed is a fault of the writer's
    // caller: writing there would break the document order.
    const bool ouvert = e.FNiveau < FOuverts.size() && FOuverts[e.FNiveau].serie == e.FSerie;
    Q_ASSERT_X(ouvert, "TEcrivainXml", "element written after it was closed");
    return ouvert;
}

TElementEcrit TEcrivainXml::AjouteEnfant(const TElementEcrit &parent, QByteArrayView nom)
{
    if (!EstOuvert(parent))
        return {};
    const std::size_t niveau = parent.FNiveau;
    FermeJusqua(niveau + 1);
    TOuvert &p = FOuverts[niveau];
    if (p.etat == EnAttente) {
        FSortie->AjouteIndentation(niveau);
        FSortie->Ajoute('<');
        FSortie->Ajoute(p.nom);
        FSortie->Ajoute(">\r\n");
    } else if (p.etat == TexteEcrit) {
        FSortie->Ajoute("\r\n");
    }
    p.etat = AvecEnfants;
    FOuverts.push_back({nom, ++FSerie, EnAttente});
    return TElementEcrit(this, static_cast<uint32_t>(niveau + 1), FSerie);
}

void TEcrivainXml::SetTexte(const TElementEcrit &e, QByteArrayView texte)
{
    if (texte.isEmpty() || !EstOuvert(e))
        return;
    TOuvert &o = FOuverts[e.FNiveau];
    // The text goes right after the start tag: it can only be given before
    // anything else of the element is written.
    Q_ASSERT_X(o.etat == EnAttente && e.FNiveau + 1 == FOuverts.size(), "TEcrivainXml", "text set after its element was written");
    if (o.etat != EnAttente || e.FNiveau + 1 != FOuverts.size())
        return;
    FSortie->AjouteIndentation(e.FNiveau);
    FSortie->Ajoute('<');
    FSortie->Ajoute(o.nom);
    FSortie->Ajoute('>');
    FSortie->AjouteTexteEchappe(texte);
    o.etat = TexteEcrit;
}

void TEcrivainXml::FermeJusqua(std::size_t niveau)
{
    while (FOuverts.size() > niveau) {
        const TOuvert &o = FOuverts.back();
        const std::size_t n = FOuverts.size() - 1;
        switch (o.etat) {
        case EnAttente:
            FSortie->AjouteIndentation(n);
            FSortie->Ajoute('<');
            FSortie->Ajoute(o.nom);
            FSortie->Ajoute("/>\r\n");
            break;
        case TexteEcrit:
            FSortie->Ajoute("</");
            FSortie->Ajoute(o.nom);
            FSortie->Ajoute(">\r\n");
            break;
        case AvecEnfants:
            FSortie->AjouteIndentation(n);
            FSortie->Ajoute("</");
            FSortie->Ajoute(o.nom);
            FSortie->Ajoute(">\r\n");
            break;
        }
        FOuverts.pop_back();
    }
}

bool TEcrivainXml::Termine()
{
    if (!FDeclaration) {
        FDeclaration = true;
        FSortie->Ajoute("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    }
    FermeJusqua(0);
    return FSortie->Termine();
}
