#pragma once
// INI file by section and key, with the semantics of the Windows profile
// functions: section and key names are compared without letter case, values
// are taken as written (blanks around them trimmed, backslashes and quotes
// kept), lines may end with CR LF, LF or CR. Each write goes to the file at
// once; the lines, comments, order, line ends and encoding of everything not
// written stay as they were, so a file written by another program survives a
// read-write cycle unchanged except for the keys written.
#include "StudyModel/Engine/LectureFichierTexte.h"

#include <QString>
#include <QStringList>

#include <vector>

class TFichierIni {
public:
    // Reads the file when it exists; a missing or unreadable file reads as
    // empty (every read gives its default).
    explicit TFichierIni(const QString &chemin);

    QString FileName() const { return m_chemin; }

    // Value of the first key of that name in the first section of that name;
    // the default when either is missing.
    QString ReadString(const QString &section, const QString &cle, const QString &defaut) const;
    // Decimal, or "$"/"0x" hexadecimal; the default when the value is not an
    // integer.
    int ReadInteger(const QString &section, const QString &cle, int defaut) const;
    // ReadInteger(defaut ? 1 : 0) != 0.
    bool ReadBool(const QString &section, const QString &cle, bool defaut) const;
    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &cle) const;
    // Names of the keys of the section, in file order.
    QStringList ReadSection(const QString &section) const;

    // Writes key=value into the section (both created when missing) and saves
    // the file. False, the file unchanged, when it cannot be written or when
    // the entry does not fit on one line of it (a line break anywhere, '=' in
    // the key, ']' in the section, a blank key).
    bool WriteString(const QString &section, const QString &cle, const QString &valeur);
    bool WriteInteger(const QString &section, const QString &cle, int valeur);
    bool WriteBool(const QString &section, const QString &cle, bool valeur); // "1" / "0"
    // Removes the section with its keys, or one key; True when the file holds
    // no such entry afterwards.
    bool EraseSection(const QString &section);
    // Grouped writing: after DiffereEcritures() the writes change the file's
    // lines in memory only; Enregistre() then writes them in one save, so
    // that either every key reaches the file or none does. False when the
    // file cannot be written (the file then stays as it was).
    void DiffereEcritures() { m_differe = true; }
    bool Enregistre();
    bool DeleteKey(const QString &section, const QString &cle);

private:
    struct Ligne {
        QString texte; // the line without its end
        QString fin;   // its end as found: "\r\n", "\n", "\r" or empty for the last line
    };
    // Bounds of a section in m_lignes: its header line and one past its last line.
    struct Bornes {
        qsizetype entete = -1, fin = -1;
    };

    Bornes chercheSection(const QString &section) const;
    qsizetype chercheCle(const Bornes &bornes, const QString &cle) const;
    bool enregistre();

    QString m_chemin;
    std::vector<Ligne> m_lignes;
    EncodageTexte m_encodage = EncodageTexte::Utf8;
    QString m_finDeLigne = QStringLiteral("\r\n");
    bool m_existe = false;
    bool m_differe = false;
};
