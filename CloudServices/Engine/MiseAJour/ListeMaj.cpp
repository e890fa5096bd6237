#include "CloudServices/Engine/MiseAJour/ListeMaj.h"

#include "Platform/Core/LectureFichier.h"

#include <QXmlStreamReader>

namespace {

qint64 taille(const QString &texte)
{
    const QString t = texte.trimmed();
    if (t.isEmpty() || t.size() > 18)
        return -1;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    return t.toLongLong();
}

QByteArray empreinte(const QString &texte)
{
    const QString t = texte.trimmed();
    if (t.size() != 64)
        return {};
    for (const QChar c : t)
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return {};
    return QByteArray::fromHex(t.toLatin1());
}

} // namespace

std::optional<TEntreeMaj> LitListeMaj(const QByteArray &xml, const QString &codeLogiciel)
{
    QXmlStreamReader lecteur(xml);
    TEntreeMaj entree;
    bool trouvee = false;
    // Path from the root: debut (1), LOGICIELS (2), the entry (3), a field (4).
    int profondeur = 0;
    bool dansLogiciels = false, dansEntree = false;
    bool logicielsVus = false;
    QStringList champsLus;
    while (!lecteur.atEnd()) {
        const auto jeton = lecteur.readNext();
        if (jeton == QXmlStreamReader::StartElement) {
            ++profondeur;
            const QString nom = lecteur.name().toString();
            if (profondeur == 1 && nom != QLatin1String("debut"))
                return std::nullopt;
            if (profondeur == 2 && nom == QLatin1String("LOGICIELS") && !logicielsVus) {
                logicielsVus = dansLogiciels = true;
            } else if (profondeur == 3 && dansLogiciels && !trouvee && nom == codeLogiciel) {
                trouvee = dansEntree = true;
            } else if (profondeur == 4 && dansEntree && !champsLus.contains(nom)) {
                QString *champ = nullptr;
                QString texte;
                if (nom == QLatin1String("nom_logiciel"))
                    champ = &entree.nomLogiciel;
                else if (nom == QLatin1String("version"))
                    champ = &entree.version;
                else if (nom == QLatin1String("mis_a_jour"))
                    champ = &entree.date;
                else if (nom == QLatin1String("nom_fichier_a_telecharger"))
                    champ = &entree.nomTelechargement;
                else if (nom == QLatin1String("taille_fichier") || nom == QLatin1String("sha256"))
                    champ = &texte;
                if (champ) {
                    champsLus << nom;
                    *champ = lecteur.readElementText(QXmlStreamReader::IncludeChildElements);
                    --profondeur; // readElementText consumed the end element
                    if (nom == QLatin1String("taille_fichier"))
                        entree.taille = taille(texte);
                    else if (nom == QLatin1String("sha256"))
                        entree.sha256 = empreinte(texte);
                }
            }
        } else if (jeton == QXmlStreamReader::EndElement) {
            if (profondeur == 3)
                dansEntree = false;
            else if (profondeur == 2)
                dansLogiciels = false;
            --profondeur;
        }
    }
    if (lecteur.hasError() || !trouvee)
        return std::nullopt;
    return entree;
}

std::optional<TEntreeMaj> LectureFichierMaj(const QString &chemin, const QString &codeLogiciel)
{
    const Platform::ResultatLecture lu = Platform::lireFichierEntier(chemin);
    if (lu.echec != Platform::EchecLecture::Aucun)
        return std::nullopt;
    return LitListeMaj(lu.octets, codeLogiciel);
}

QString NomFichierNu(const QString &nom)
{
    QString n = nom;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.mid(n.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    if (n == QLatin1String(".") || n == QLatin1String(".."))
        return {};
    for (const QChar c : n)
        if (c.category() == QChar::Other_Control)
            return {};
    return n;
}

QUrl UrlFichierSite(const QUrl &dossier, const QString &nomNu)
{
    QUrl url(dossier);
    QString chemin = url.path();
    if (!chemin.endsWith(QLatin1Char('/')))
        chemin += QLatin1Char('/');
    url.setPath(chemin + nomNu, QUrl::DecodedMode);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}
