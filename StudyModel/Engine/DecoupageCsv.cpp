#include "StudyModel/Engine/DecoupageCsv.h"

bool DecodeHtmlSimple(QStringView texte, QString &out)
{
    out.clear();
    out.reserve(texte.size());
    qsizetype i = 0;
    for (qsizetype et = texte.indexOf(u'&'); et >= 0; et = texte.indexOf(u'&', i)) {
        out.append(texte.sliced(i, et - i));
        const qsizetype fin = texte.indexOf(u';', et);
        if (fin < 0)
            return false;
        const QStringView entite = texte.sliced(et + 1, fin - et - 1);
        if (entite == u"amp")
            out += QLatin1Char('&');
        else if (entite == u"lt")
            out += QLatin1Char('<');
        else if (entite == u"gt")
            out += QLatin1Char('>');
        else if (entite == u"quot")
            out += QLatin1Char('"');
        else if (entite.startsWith(u'#') && entite.size() > 1) {
            bool ok = false;
            const uint code = entite.sliced(1).toUInt(&ok, 10);
            if (!ok || code > 0x10FFFF)
                return false;
            const char32_t point = code;
            out += QString::fromUcs4(&point, 1);
        } else
            return false;
        i = fin + 1;
    }
    out.append(texte.sliced(i));
    return true;
}

TLigneCsv::TLigneCsv(QStringView ligne, Decodage decodage, bool guillemets)
    : m_ligne(ligne)
{
    // A line without '&' is its own decoding (found while it is cut); one
    // that does not decode is split raw.
    if (decodage == Decodage::Html) {
        if (BornesChamps(ligne, guillemets, m_bornes, true) >= 0)
            return;
        m_bornes.clear();
        if (DecodeHtmlSimple(ligne, m_decodee))
            m_ligne = m_decodee;
    }
    BornesChamps(m_ligne, guillemets, m_bornes);
}

QStringList TLigneCsv::liste() const
{
    QStringList champs;
    champs.reserve(taille());
    for (int i = 0; i < taille(); ++i)
        champs.append(texte(i));
    return champs;
}

TLigneCsv TLigneCsv::copie() const
{
    TLigneCsv c;
    // A QString keeps its characters where they are when it is moved or
    // copied: the view stays on them.
    c.m_decodee = m_ligne.toString();
    c.m_ligne = c.m_decodee;
    c.m_bornes = m_bornes;
    return c;
}
