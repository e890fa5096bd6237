#pragma once
// Reading rules shared by the fan catalogue files: the whole file is read
// into lines, each line is split at ';' after its HTML entities are decoded,
// and fields are read as text, number, integer or flag. A field beyond the
// end of its line reads as empty text.
#include <QString>
#include <QStringList>

namespace LectureCatalogue {

// The file's lines; empty when the file is missing or unreadable.
QStringList litLignes(const QString &chemin);
QStringList decoupe(const QString &ligne);

// Fields of one split line.
class Champs {
public:
    explicit Champs(const QStringList &champs) : m_champs(champs) {}
    int taille() const { return static_cast<int>(m_champs.size()); }
    QString texte(int i) const;
    double nombre(int i) const;
    int entier(int i) const;
    bool drapeauEgal1(int i) const { return entier(i) == 1; }
    bool drapeauPositif(int i) const;
    const QStringList &liste() const { return m_champs; }

private:
    QStringList m_champs;
};

} // namespace LectureCatalogue
