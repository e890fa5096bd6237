// Reading the study file's XML into a TDocumentXml. pugixml parses the text in
// place and checks its structure (matching tags, comments, processing
// instructions, CDATA sections); it expands no entity and leaves references
// and line ends as they are written. Its tree is then checked for what
// pugixml does not check: one root element and nothing but comments and
// processing instructions around it, no document type declaration (so no
// entity of the file is ever expanded), no nesting deeper than the reader
// follows, no "<" in an attribute value, texts free of control characters and
// of unknown or malformed references. Texts are decoded in the parsed buffer
// itself (predefined and numeric references; CR LF and lone CR become LF),
// which only ever shortens them, and stay null-terminated there. The tree is
// left holding elements only: an element whose text comes in several pieces
// (around a child, a comment or a CDATA section) gets them joined as its
// value; attributes are checked and dropped; whitespace-only text between
// elements is dropped.
#include "StudyModel/Engine/Etude/DocumentXml.h"
#include "StudyModel/Engine/Etude/MemoireXml.h"

#include <QString>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

namespace {

// From this size (bytes of text) the parser's pages come from large blocks.
constexpr qsizetype kGrandDocument = 4 * 1024 * 1024;

// The beginning of a name for a message (a damaged file may hold huge names).
QString Extrait(QByteArrayView texte)
{
    return QString::fromUtf8(texte.first(std::min<qsizetype>(texte.size(), 80)));
}

bool EstCaractereDeNom(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ':'
           || c == '-' || c == '.' || c >= 0x80;
}

// The element's structure as pugixml reports it, in French.
QString RaisonDuParseur(const pugi::xml_parse_result &resultat, const char *texte, qsizetype position, qsizetype taille)
{
    const bool enFin = position >= taille - 1;
    const char precedent = position >= 1 ? texte[position - 1] : '\0';
    switch (resultat.status) {
    case pugi::status_unrecognized_tag:
        if (enFin)
            return QStringLiteral("fin du fichier dans une balise");
        return precedent == '!' ? QStringLiteral("déclaration « <! » inattendue")
                                : QStringLiteral("nom d'élément attendu après « < »");
    case pugi::status_bad_pi: return QStringLiteral("instruction de traitement mal formée ou sans fin");
    case pugi::status_bad_comment: return QStringLiteral("commentaire mal formé ou sans fin");
    case pugi::status_bad_cdata: return QStringLiteral("fin du fichier dans une section CDATA");
    case pugi::status_bad_doctype: return QStringLiteral("déclaration de type de document non prise en charge");
    case pugi::status_bad_pcdata: return QStringLiteral("texte mal formé");
    case pugi::status_bad_start_element:
        return enFin ? QStringLiteral("fin du fichier dans une balise")
                     : QStringLiteral("balise mal formée (« > » ou « /> » attendu)");
    case pugi::status_bad_attribute:
        return enFin ? QStringLiteral("fin du fichier dans une balise")
                     : QStringLiteral("attribut mal formé (un nom, « = » et une valeur entre guillemets attendus)");
    case pugi::status_bad_end_element:
        return enFin ? QStringLiteral("fin du fichier dans une balise fermante")
                     : QStringLiteral("balise fermante mal formée");
    case pugi::status_end_element_mismatch: {
        if (precedent != '/' || enFin)
            return QStringLiteral("fin du fichier avant la fin d'un élément");
        qsizetype fin = position;
        while (fin < taille && EstCaractereDeNom(static_cast<unsigned char>(texte[fin])))
            ++fin;
        return QStringLiteral("balise fermante « %1 » qui ne ferme aucun élément ouvert")
            .arg(Extrait(QByteArrayView(texte + position, fin - position)));
    }
    case pugi::status_out_of_memory: return QStringLiteral("mémoire insuffisante pour lire le document");
    case pugi::status_no_document_element: return QStringLiteral("élément racine absent");
    default: return QStringLiteral("document mal formé");
    }
}

} // namespace

class TLecteurXml {
public:
    // attributsPossibles: false when the text holds no attribute at all,
    // so that no element's attributes need looking at.
    TLecteurXml(char *texte, bool attributsPossibles) : FTexte(texte), FAttributsPossibles(attributsPossibles) {}

    // Checks the tree and decodes its texts; the root element on success.
    bool Verifie(pugi::xml_document &arbre, qsizetype taille, pugi::xml_node &racine);
    const TErreurXml &Erreur() const { return FErreur; }

private:
    bool Echec(const char *endroit, const QString &raison)
    {
        FErreur.position = endroit - FTexte;
        FErreur.raison = raison;
        return false;
    }
    bool Echec(const char *endroit, const char *raison) { return Echec(endroit, QString::fromUtf8(raison)); }
    // Where a node starts in the text, for a message.
    const char *Debut(const pugi::xml_node &noeud) const;

    bool VerifieAttributs(const pugi::xml_node &element);
    // Decodes a text in place and ends it with a null character; its
    // length in longueur.
    bool DecodeTexte(char *texte, std::size_t &longueur);
    bool DecodeCData(char *texte, std::size_t &longueur);
    // Decodes the reference at r into w; false on a reference this reader
    // does not take. Moves r past it.
    bool DecodeReference(char *&r, char *&w);

    char *FTexte;   // the buffer parsed: every name and text points into it
    bool FAttributsPossibles;
    TErreurXml FErreur;
};

const char *TLecteurXml::Debut(const pugi::xml_node &noeud) const
{
    // A text starts with its value; an element and a declaration at their "<".
    if (noeud.type() == pugi::node_pcdata)
        return noeud.value();
    const char *p = noeud.type() == pugi::node_element ? noeud.name() : noeud.value();
    while (p > FTexte && *p != '<')
        --p;
    return p;
}

bool TLecteurXml::VerifieAttributs(const pugi::xml_node &element)
{
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        if (const char *chevron = std::strchr(a.value(), '<'))
            return Echec(chevron, "« < » dans la valeur d'un attribut");
    return true;
}

bool TLecteurXml::DecodeReference(char *&r, char *&w)
{
    // r is on '&'.
    const char *fin = r + 1;
    while (*fin != '\0' && *fin != ';' && fin - r <= 12)
        ++fin;
    if (*fin != ';')
        return Echec(r, "« & » qui ne commence pas une référence (à écrire « &amp; »)");
    const QByteArrayView nom(r + 1, fin - r - 1);
    char32_t code = 0;
    static const std::pair<const char *, char32_t> predefinies[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    const auto predefinie = std::find_if(std::begin(predefinies), std::end(predefinies),
                                         [&nom](const auto &e) { return nom == e.first; });
    if (predefinie != std::end(predefinies)) {
        code = predefinie->second;
    } else if (nom.size() >= 2 && nom[0] == '#') {
        const bool hexa = nom[1] == 'x';
        const QByteArrayView chiffres = nom.sliced(hexa ? 2 : 1);
        if (chiffres.isEmpty())
            return Echec(r, "référence de caractère vide");
        for (const char c : chiffres) {
            int v = -1;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (hexa && c >= 'a' && c <= 'f')
                v = c - 'a' + 10;
            else if (hexa && c >= 'A' && c <= 'F')
                v = c - 'A' + 10;
            if (v < 0)
                return Echec(r, "référence de caractère mal formée");
            code = code * (hexa ? 16 : 10) + static_cast<char32_t>(v);
            if (code > 0x10FFFF)
                return Echec(r, "référence à un caractère hors d'Unicode");
        }
        const bool valide = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
                            || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (!valide)
            return Echec(r, "référence à un caractère interdit en XML");
    } else {
        return Echec(r, QStringLiteral("référence d'entité inconnue « &%1; »").arg(Extrait(nom)));
    }
    // UTF-8 of the character: never longer than the reference it replaces.
    if (code < 0x80) {
        *w++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *w++ = static_cast<char>(0xC0 | (code >> 6));
        *w++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *w++ = static_cast<char>(0xE0 | (code >> 12));
        *w++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *w++ = static_cast<char>(0xF0 | (code >> 18));
        *w++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *w++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    r = const_cast<char *>(fin) + 1;
    return true;
}

bool TLecteurXml::DecodeTexte(char *texte, std::size_t &longueur)
{
    char *r = texte;
    // Most texts need no change: only their length is wanted.
    for (;;) {
        const auto c = static_cast<unsigned char>(*r);
        if (c == '&' || (c < 0x20 && c != '\t' && c != '\n'))
            break;
        ++r;
    }
    char *w = r;
    while (*r != '\0') {
        const auto c = static_cast<unsigned char>(*r);
        if (c == '&') {
            if (!DecodeReference(r, w))
                return false;
        } else if (c == '\r') {
            *w++ = '\n';
            ++r;
            if (*r == '\n')
                ++r;
        } else if (c < 0x20 && c != '\t' && c != '\n') {
            return Echec(r, "caractère de contrôle interdit dans un texte");
        } else {
            *w++ = *r++;
        }
    }
    *w = '\0';
    longueur = static_cast<std::size_t>(w - texte);
    return true;
}

bool TLecteurXml::DecodeCData(char *texte, std::size_t &longueur)
{
    char *r = texte;
    char *w = texte;
    while (*r != '\0') {
        if (*r == '\r') {
            *w++ = '\n';
            ++r;
            if (*r == '\n')
                ++r;
        } else {
            *w++ = *r++;
        }
    }
    *w = '\0';
    longueur = static_cast<std::size_t>(w - texte);
    return true;
}

bool TLecteurXml::Verifie(pugi::xml_document &arbre, qsizetype taille, pugi::xml_node &racine)
{
    for (pugi::xml_node n = arbre.first_child(); n; n = n.next_sibling()) {
        switch (n.type()) {
        case pugi::node_element:
            if (racine)
                return Echec(Debut(n), "contenu après la fin de l'élément racine");
            racine = n;
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            return Echec(Debut(n), racine ? "contenu après la fin de l'élément racine" : "élément racine absent");
        case pugi::node_doctype:
            return Echec(Debut(n), "déclaration de type de document non prise en charge");
        default:
            break;
        }
    }
    if (!racine)
        return Echec(FTexte + taille, "élément racine absent");

    // Every node under the root in document order, by the tree's own walk
    // (without recursion). The pieces of an element's text after the first
    // are decoded as they come and joined to its text once the walk is done:
    // they are leaves, so taking them out afterwards changes nothing of it.
    struct TMorceau {
        pugi::xml_node element;
        pugi::xml_node noeud;
        std::size_t longueur;
    };
    class TParcours : public pugi::xml_tree_walker {
    public:
        explicit TParcours(TLecteurXml &lecteur) : FLecteur(lecteur) {}
        // An element at that depth (the root's is 0).
        bool Entre(const pugi::xml_node &element, int profondeur)
        {
            if (profondeur >= TDocumentXml::kProfondeurMaximale)
                return FLecteur.Echec(FLecteur.Debut(element), "éléments imbriqués trop profondément");
            if (FLecteur.FAttributsPossibles && !FLecteur.VerifieAttributs(element))
                return false;
            // pugixml keeps the first text of an element as its value.
            char *valeur = const_cast<char *>(element.value());
            std::size_t longueur = 0;
            return *valeur == '\0' || FLecteur.DecodeTexte(valeur, longueur);
        }
        bool for_each(pugi::xml_node &n) override
        {
            const pugi::xml_node_type type = n.type();
            if (type == pugi::node_element)
                return Entre(n, depth() + 1);
            if (type != pugi::node_pcdata && type != pugi::node_cdata)
                return true;
            // A further piece of its parent's text.
            char *texte = const_cast<char *>(n.value());
            std::size_t longueur = 0;
            if (*texte != '\0' && !(type == pugi::node_pcdata ? FLecteur.DecodeTexte(texte, longueur) : FLecteur.DecodeCData(texte, longueur)))
                return false;
            morceaux.push_back({n.parent(), n, longueur});
            return true;
        }
        std::vector<TMorceau> morceaux;

    private:
        TLecteurXml &FLecteur;
    };
    TParcours parcours(*this);
    if (!parcours.Entre(racine, 0) || !racine.traverse(parcours))
        return false;
    if (parcours.morceaux.empty())
        return true;
    // Each element's pieces together, in their order.
    std::vector<TMorceau> &morceaux = parcours.morceaux;
    std::stable_sort(morceaux.begin(), morceaux.end(), [](const TMorceau &a, const TMorceau &b) {
        return a.element.internal_object() < b.element.internal_object();
    });
    for (std::size_t i = 0; i < morceaux.size();) {
        pugi::xml_node element = morceaux[i].element;
        std::string texte = element.value();
        for (; i < morceaux.size() && morceaux[i].element == element; ++i) {
            texte.append(morceaux[i].noeud.value(), morceaux[i].longueur);
            element.remove_child(morceaux[i].noeud);
        }
        element.text().set(texte.data(), texte.size());
    }
    return true;
}

QString TDocumentXml::PositionDansTexte(QByteArrayView texte, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, texte.size());
    const char *d = texte.data();
    qsizetype ligne = 1;
    qsizetype debutLigne = texte.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (const char *p = d; (p = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(d + position - p)))) != nullptr; ++p) {
        ++ligne;
        debutLigne = p + 1 - d;
    }
    // Characters, not bytes, where the line is UTF-8: continuation bytes are
    // not counted. A line in another encoding counts its bytes.
    const qsizetype debut = std::min(debutLigne, position);
    const bool utf8 = QByteArrayView(d + debut, position - debut).isValidUtf8();
    qsizetype colonne = 1;
    for (qsizetype i = debut; i < position; ++i)
        if (!utf8 || (static_cast<unsigned char>(d[i]) & 0xC0) != 0x80)
            ++colonne;
    return QStringLiteral("ligne %1, colonne %2").arg(ligne).arg(colonne);
}

bool TDocumentXml::ChargeEnPlace(QByteArray &&octets, TErreurXml *erreur)
{
    Vide();
    FSource = std::move(octets);
    return ChargeTexte(FSource.data(), FSource.size(), erreur);
}

bool TDocumentXml::ChargeEnPlace(TTamponTexte &&texte, TErreurXml *erreur)
{
    Vide();
    FTampon = std::move(texte);
    return ChargeTexte(FTampon.Donnees(), FTampon.Taille(), erreur);
}

bool TDocumentXml::ChargeTexte(char *texte, qsizetype n, TErreurXml *erreur)
{
    auto echec = [&](qsizetype position, const QString &raison) {
        if (erreur != nullptr)
            *erreur = {position, raison};
        Vide();
        return false;
    };
    if (n > kTailleMaximale)
        return echec(0, QStringLiteral("document trop volumineux"));
    const qsizetype debut = QByteArrayView(texte, n).startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (n == debut)
        return echec(n, QStringLiteral("élément racine absent"));
    // The parser takes a null character for the end of the text.
    if (const void *nul = std::memchr(texte + debut, '\0', static_cast<std::size_t>(n - debut)))
        return echec(static_cast<const char *>(nul) - texte, QStringLiteral("caractère nul interdit dans un document XML"));

    // An attribute is written with "=": a text without any past its
    // declaration has none (study files have none), and the check of every
    // element's attributes is then spared.
    const QByteArrayView corps(texte + debut, n - debut);
    const qsizetype finDeclaration = corps.startsWith("<?xml") ? corps.indexOf("?>") : -1;
    const bool attributsPossibles = corps.sliced(finDeclaration < 0 ? 0 : finDeclaration + 2).contains('=');

    // Large documents take the tree's pages from large blocks.
    const TMemoireGrandDocument memoire(n >= kGrandDocument);
    FArbre = std::make_unique<pugi::xml_document>();
    // Text outside the root is kept (as a fragment's) so that it can be refused.
    const unsigned options = pugi::parse_cdata | pugi::parse_embed_pcdata | pugi::parse_doctype | pugi::parse_fragment;
    // The parser takes the last character of its buffer for its own end
    // mark: it is given the array's terminating null as that character, so
    // that no character of the text goes unread.
    const pugi::xml_parse_result resultat = FArbre->load_buffer_inplace(texte + debut, static_cast<std::size_t>(n - debut + 1),
                                                                        options, pugi::encoding_utf8);
    TLecteurXml lecteur(texte, attributsPossibles);
    pugi::xml_node racine;
    const bool verifie = lecteur.Verifie(*FArbre, n, racine);
    if (!resultat) {
        // The tree read up to the fault is checked as well: the first fault
        // of the text is the one reported.
        const qsizetype position = debut + static_cast<qsizetype>(resultat.offset);
        if (!verifie && lecteur.Erreur().position < position)
            return echec(lecteur.Erreur().position, lecteur.Erreur().raison);
        return echec(position, RaisonDuParseur(resultat, texte, position, n));
    }
    if (!verifie)
        return echec(lecteur.Erreur().position, lecteur.Erreur().raison);
    FRacine = racine;
    return true;
}

bool TDocumentXml::Charge(const QByteArray &octets, QString *erreur)
{
    // Parsed in a copy of its own: the caller's text stays whole for the message.
    TErreurXml e;
    if (ChargeEnPlace(QByteArray(octets.constData(), octets.size()), &e))
        return true;
    if (erreur != nullptr)
        *erreur = QStringLiteral("%1 : %2").arg(PositionDansTexte(octets, e.position), e.raison);
    return false;
}
