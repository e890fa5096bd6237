#include "StudyModel/Engine/Etude/EcrivainXml.h"

#include "Platform/Core/GrandesPages.h"

#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include <fcntl.h>

// Output of the writer: appends by copying into a buffer. Into an array, the
// buffer is the array, sized in advance (doubled when it runs out) and cut to
// its length at the end; into a device, it is a piece of the text, written
// out each time it is full.
class TEcrivainXml::TSortie {
public:
    TSortie(QByteArray &octets, qsizetype taille) : FOctets(&octets)
    {
        FOctets->resize(std::max<qsizetype>(taille, 64));
        FDonnees = FOctets->data();
        FCapacite = FOctets->size();
        Platform::conseilleGrandesPages(FDonnees, static_cast<std::size_t>(FCapacite));
    }
    explicit TSortie(QIODevice &appareil) : FAppareil(&appareil)
    {
        // The piece comes in large pages.
        FBloc.reset(static_cast<char *>(Platform::alloueGrandBloc(static_cast<std::size_t>(kTailleMorceau))));
        if (FBloc == nullptr)
            throw std::bad_alloc();
        FDonnees = FBloc.get();
        FCapacite = kTailleMorceau;
        FFichierSauve = qobject_cast<QSaveFile *>(&appareil);
    }
    void Ajoute(const char *texte, qsizetype longueur)
    {
        if (longueur <= 0)
            return;
        if (FLongueur + longueur > FCapacite) {
            if (FAppareil != nullptr) {
                Vide();
                if (longueur > FCapacite) {
                    Ecrit(texte, longueur);
                    return;
                }
            } else {
                Agrandit(FLongueur + longueur);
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
            FOctets->resize(FLongueur);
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

    // Room for n more bytes in one run (n at most kPlaceMax): the caller
    // writes them where the pointer returned points, then calls Avance(n).
    static constexpr qsizetype kPlaceMax = 64 * 1024;
    char *Place(qsizetype n)
    {
        if (FLongueur + n > FCapacite) {
            if (FAppareil != nullptr)
                Vide();
            else
                Agrandit(FLongueur + n);
        }
        return FDonnees + FLongueur;
    }
    void Avance(qsizetype n) { FLongueur += n; }

    // A tag on its own: the indentation of its level, then avant, the name
    // and apres (short markup), written in one run.
    void Balise(std::size_t niveau, QByteArrayView avant, QByteArrayView nom, QByteArrayView apres)
    {
        const auto indentation = static_cast<qsizetype>(2 * niveau);
        const qsizetype n = indentation + avant.size() + nom.size() + apres.size();
        if (n > kPlaceMax) {
            AjouteIndentation(niveau);
            Ajoute(avant);
            Ajoute(nom);
            Ajoute(apres);
            return;
        }
        char *p = Place(n);
        std::memset(p, ' ', static_cast<std::size_t>(indentation));
        p += indentation;
        for (const QByteArrayView morceau : {avant, nom, apres}) {
            std::memcpy(p, morceau.data(), static_cast<std::size_t>(morceau.size()));
            p += morceau.size();
        }
        Avance(n);
    }

    // A start tag followed by its text, escaped.
    void BaliseEtTexte(std::size_t niveau, QByteArrayView nom, QByteArrayView texte)
    {
        // Most texts (numbers, codes) need no escaping: the whole line is
        // then copied in one run.
        const auto *d = reinterpret_cast<const unsigned char *>(texte.data());
        const bool simple = std::none_of(d, d + texte.size(), [](unsigned char c) { return kAEchapper[c]; });
        if (!simple || 2 * static_cast<qsizetype>(niveau) + nom.size() + texte.size() + 2 > kPlaceMax) {
            Balise(niveau, "<", nom, ">");
            AjouteTexteEchappe(texte);
            return;
        }
        const auto indentation = static_cast<qsizetype>(2 * niveau);
        const qsizetype n = indentation + nom.size() + texte.size() + 2;
        char *p = Place(n);
        std::memset(p, ' ', static_cast<std::size_t>(indentation));
        p += indentation;
        *p++ = '<';
        std::memcpy(p, nom.data(), static_cast<std::size_t>(nom.size()));
        p += nom.size();
        *p++ = '>';
        std::memcpy(p, texte.data(), static_cast<std::size_t>(texte.size()));
        Avance(n);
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
    // The bytes AjouteTexteEchappe changes or looks at: markup characters,
    // control characters other than tab and line feed, and the first byte of
    // U+FFFE and U+FFFF.
    static constexpr std::array<bool, 256> kAEchapper = [] {
        std::array<bool, 256> t{};
        for (int c = 0; c < 0x20; ++c)
            t[static_cast<std::size_t>(c)] = c != '\t' && c != '\n';
        for (const unsigned char c : {'&', '<', '>'})
            t[c] = true;
        t[0xEF] = true;
        return t;
    }();
    // Two large pages: the piece costs the system two steps to give, and a
    // study file is written in a few calls.
    static constexpr qsizetype kTailleMorceau = 4 * 1024 * 1024;
    struct TLibereBloc {
        void operator()(char *bloc) const noexcept { Platform::libereGrandBloc(bloc); }
    };
    // Array mode: room for at least n bytes (doubled when it runs out).
    void Agrandit(qsizetype n)
    {
        FOctets->resize(std::max(n, 2 * FOctets->size()));
        FDonnees = FOctets->data();
        FCapacite = FOctets->size();
    }
    void Ecrit(const char *texte, qsizetype longueur)
    {
        if (!FEchec && FAppareil->write(texte, longueur) != longueur)
            FEchec = true;
    }
    void Vide()
    {
        Ecrit(FDonnees, FLongueur);
        CommenceEcritureDisque(FLongueur);
        FLongueur = 0;
    }
    // A file saved through QSaveFile is flushed to the disk when it is
    // committed: each piece written is sent to the disk at once, so that the
    // disk works while the rest is being formatted and the final flush has
    // only the last piece left to wait for. Only a start: the flush on
    // commit still makes the file safe.
    void CommenceEcritureDisque(qsizetype longueur)
    {
#if defined(Q_OS_LINUX)
        if (FFichierSauve == nullptr || FEchec || longueur <= 0 || !FFichierSauve->flush())
            return;
        const int fd = FFichierSauve->handle();
        if (fd >= 0)
            ::sync_file_range(fd, FEnvoyes, longueur, SYNC_FILE_RANGE_WRITE);
#endif
        FEnvoyes += longueur;
    }

    QByteArray *FOctets = nullptr;   // array mode: the array
    std::unique_ptr<char, TLibereBloc> FBloc;   // device mode: the piece
    qsizetype FCapacite = 0;
    QIODevice *FAppareil = nullptr;
    QSaveFile *FFichierSauve = nullptr;   // the device, when it is a file being saved
    qint64 FEnvoyes = 0;                  // bytes already sent to the disk
    bool FEchec = false;
    char *FDonnees = nullptr;
    qsizetype FLongueur = 0;
};

// Elements ----------------------------------------------------------------------

TElementEcrit TElementEcrit::AjouteEnfant(QByteArrayView nom) const
{
    return FEcrivain == nullptr ? TElementEcrit() : FEcrivain->AjouteEnfant(*this, nom);
}

void TElementEcrit::AjouteEcrits(QByteArrayView xml) const
{
    if (FEcrivain != nullptr && !xml.isEmpty())
        FEcrivain->AjouteEcrits(*this, xml);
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

TEcrivainXml::TEcrivainXml(QByteArray &octets, qsizetype tailleAttendue, std::size_t niveauParent)
    : FSortie(std::make_unique<TSortie>(octets, tailleAttendue))
    , FDeclaration(true)
    , FDecalage(niveauParent)
    , FFragment(true)
{
    // The parent's start tag stands in the document already.
    FOuverts.push_back({QByteArrayView(), ++FSerie, AvecEnfants});
}

TElementEcrit TEcrivainXml::Parent()
{
    return FFragment && !FOuverts.empty() ? TElementEcrit(this, 0, FOuverts.front().serie) : TElementEcrit();
}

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

void TEcrivainXml::PrepareEnfant(std::size_t niveau)
{
    FermeJusqua(niveau + 1);
    TOuvert &p = FOuverts[niveau];
    if (p.etat == EnAttente) {
        FSortie->Balise(niveau + FDecalage, "<", p.nom, ">\r\n");
    } else if (p.etat == TexteEcrit) {
        FSortie->Ajoute("\r\n");
    }
    p.etat = AvecEnfants;
}

TElementEcrit TEcrivainXml::AjouteEnfant(const TElementEcrit &parent, QByteArrayView nom)
{
    if (!EstOuvert(parent))
        return {};
    const std::size_t niveau = parent.FNiveau;
    PrepareEnfant(niveau);
    FOuverts.push_back({nom, ++FSerie, EnAttente});
    return TElementEcrit(this, static_cast<uint32_t>(niveau + 1), FSerie);
}

void TEcrivainXml::AjouteEcrits(const TElementEcrit &parent, QByteArrayView xml)
{
    if (!EstOuvert(parent))
        return;
    PrepareEnfant(parent.FNiveau);
    FSortie->Ajoute(xml);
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
    FSortie->BaliseEtTexte(e.FNiveau + FDecalage, o.nom, texte);
    o.etat = TexteEcrit;
}

void TEcrivainXml::FermeJusqua(std::size_t niveau)
{
    while (FOuverts.size() > niveau) {
        const TOuvert &o = FOuverts.back();
        const std::size_t n = FOuverts.size() - 1;
        switch (o.etat) {
        case EnAttente: FSortie->Balise(n + FDecalage, "<", o.nom, "/>\r\n"); break;
        case TexteEcrit: FSortie->Balise(0, "</", o.nom, ">\r\n"); break;
        case AvecEnfants: FSortie->Balise(n + FDecalage, "</", o.nom, ">\r\n"); break;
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
    FermeJusqua(FFragment ? 1 : 0);
    return FSortie->Termine();
}
