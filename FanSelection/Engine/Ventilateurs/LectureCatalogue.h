#pragma once
// Reading rules shared by the fan catalogue files: the whole file is read
// into lines, each line is split at ';' after its HTML entities are decoded,
// and fields are read as text, number, integer or flag. A field beyond the
// end of its line reads as empty text. Lines and fields are views into the
// file's text: a number is read where it stands, only the texts kept are
// copied.
#include "StudyModel/Engine/DecoupageCsv.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace LectureCatalogue {

// The lines of a file, as views into its decoded text (kept here).
class Lignes {
public:
    qsizetype size() const { return static_cast<qsizetype>(m_lignes.size()); }
    bool isEmpty() const { return m_lignes.empty(); }
    QStringView at(qsizetype i) const { return m_lignes[static_cast<size_t>(i)]; }
    QStringView first() const { return m_lignes.front(); }

private:
    friend Lignes litLignes(const QString &chemin);
    QString m_texte;
    std::vector<QStringView> m_lignes;
};

// The file's lines; none when the file is missing or unreadable.
Lignes litLignes(const QString &chemin);

// Fields of one split line.
class Champs {
public:
    explicit Champs(const TLigneCsv &ligne) : m_ligne(ligne) {}
    explicit Champs(TLigneCsv &&ligne) : m_ligne(std::move(ligne)) {}
    // Fields already split (the component readers take them as a list).
    explicit Champs(const QStringList &champs);
    int taille() const { return m_liste ? static_cast<int>(m_champs.size()) : m_ligne.taille(); }
    QStringView vue(int i) const;
    QString texte(int i) const { return vue(i).toString(); }
    double nombre(int i) const;
    int entier(int i) const;
    bool drapeauEgal1(int i) const { return entier(i) == 1; }
    bool drapeauPositif(int i) const;
    QStringList liste() const { return m_liste ? m_champs : m_ligne.liste(); }

private:
    TLigneCsv m_ligne;
    QStringList m_champs;
    bool m_liste = false;
};

// The fields of a line, its entities decoded.
inline Champs decoupe(QStringView ligne) { return Champs(TLigneCsv(ligne, TLigneCsv::Decodage::Html)); }

} // namespace LectureCatalogue
