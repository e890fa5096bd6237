#pragma once
// Translation table between the designations of a characteristic and of its
// value, as the screens show them, and the maker's codes the quote needs.
// "Tmx.CaracsValeurs.csv" of the data folder: a header line, then
// characteristic code; characteristic designation; value designation; value
// code (the value code keeps any further ';').
#include <QString>

#include <vector>

class TCaracValeur {
public:
    QString CARAC;
    QString DesigCARAC;
    QString DesigVALEUR;
    QString VALEUR;
};

class TRechCaracValeur {
public:
    // An empty table; the process-wide one is loaded at start-up.
    TRechCaracValeur() = default;
    // A table loaded at once from the data folder (its result ignored).
    explicit TRechCaracValeur(const QString &dossierDonnees);

    // Appends the rows of dossierDonnees + "Tmx.CaracsValeurs.csv". False
    // when the file is missing or cannot be read (nothing is appended).
    bool LoadFromCsv(const QString &dossierDonnees);

    // CARAC of the first row with both designations (exact comparison);
    // pLibelleCarac itself when none matches or its code is empty.
    QString FindCarac(const QString &pLibelleCarac, const QString &pLibelleValeur) const;
    // VALEUR of the first row with both designations (note the order of the
    // arguments); pLibelleValeur itself when none matches or it is empty.
    QString FindValeur(const QString &pLibelleValeur, const QString &pLibelleCarac) const;

    void Add(const TCaracValeur &ligne) { m_lignes.push_back(ligne); }
    int Count() const { return static_cast<int>(m_lignes.size()); }
    // The row at a 0-based index; nullptr outside the table.
    const TCaracValeur *GetItem(int indice) const;
    // Replaces the row at a 0-based index; false outside the table.
    bool SetItem(int indice, const TCaracValeur &ligne);

    // One line of the file cut at ';' from the left.
    static TCaracValeur DecoupeLigne(QStringView ligne);

private:
    const TCaracValeur *trouve(const QString &desigCarac, const QString &desigValeur) const;
    std::vector<TCaracValeur> m_lignes;
};

// The process-wide table, created empty; start-up loads it first of all.
TRechCaracValeur &RechCaracValeur();
