#pragma once
// The study table print: the conduits of a study side by side, one floor per
// row. Each conduit takes four columns (label and duct data, the floor's
// small picture, the description of what is installed with its flows, an
// empty spacer); the table is cut into page blocks of 16 columns (four
// conduits) by 8 rows (seven floor rows and a footer row holding the logo and
// the notes). The loaders only read the study.
#include "StudyPrinting/Engine/Impression/TexteRiche.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

class TBatimentTmx;
struct TOptionsImpression;

// Size of a page block.
inline constexpr int kColonnesBlocEtude = 16;
inline constexpr int kLignesBlocEtude = 8;
// The logo of the footer cells, in the pictures folder.
inline const QString kLogoTableauEtude = QStringLiteral("KELVO_Logo_Petit.bmp");

struct TCaseEtude {
    TTexteRiche texte;
    QString image;          // full path of the cell's picture, empty for none
    bool pied = false;      // footer cell: the logo, then the notes
    int fusion = 1;         // columns this cell spans (footer cells span a block)
    bool couverte = false;  // covered by a footer cell on its left
};

class TTableauEtude {
public:
    int NbColonnes() const { return m_colonnes; }
    int NbLignes() const { return static_cast<int>(m_lignes.size()); }
    // The cell; col and lig must lie inside the table.
    TCaseEtude &Case(int col, int lig) { return m_lignes[static_cast<std::size_t>(lig)][static_cast<std::size_t>(col)]; }
    const TCaseEtude &Case(int col, int lig) const
    {
        return m_lignes[static_cast<std::size_t>(lig)][static_cast<std::size_t>(col)];
    }
    bool Contient(int col, int lig) const { return col >= 0 && lig >= 0 && col < m_colonnes && lig < NbLignes(); }
    // Rows holding footer cells, top to bottom.
    std::vector<int> LignesPied() const;

    // New size; new cells are empty, cells outside it are dropped.
    void Redimensionne(int colonnes, int lignes);
    // Inserts an empty row before row `avant`.
    void InsereLigne(int avant);
    // Makes the footer cells of row `lig`: one per block of 16 columns,
    // spanning the block, with the logo and the notes.
    void CreePied(int lig, const QString &logo, const TTexteRiche &notes);

    // Title printed at the top of every page.
    QString Titre;

private:
    int m_colonnes = 0;
    std::vector<std::vector<TCaseEtude>> m_lignes;
};

// Print width of grid column c: 100, 150, 325 and 38 by c mod 4.
int LargeurImpressionColonne(int colonne);
// Display width of grid column c on a page PageXSize wide: 100, 150, 325, and
// for the spacer (PageXSize - 2300) / 4 (truncated; its print width when the
// page width is 0).
int LargeurAffichageColonne(int colonne, int largeurPage);

// The notes of the footer cells: units, the leak flow and the notice.
TTexteRiche NotesPiedTableauEtude();
// "Etude Tromalyxe : " + the study name + " (le " + the date + ")".
QString TitreImpressionEtude(const QString &nomEtude, const QDate &date = QDate::currentDate());

// Every conduit of type typeColonne (0 extraction, 1 air supply) in study
// order. dossierImages: where the footer logo lies (the floors' pictures come
// with their full paths); empty for the program's pictures folder.
TTableauEtude ChargementGrilleEtudePourImpression(const TBatimentTmx &etude, uint8_t typeColonne,
                                                  const TOptionsImpression &options,
                                                  const QString &dossierImages = QString());
// The conduits that have a print order, of both types, by increasing order
// (equal orders keep study order); an inverted conduit is laid out upside
// down with its fan row in the technical room.
TTableauEtude ChargementGrilleEtudePourImpressionOrganisee(const TBatimentTmx &etude,
                                                           const TOptionsImpression &options,
                                                           const QString &dossierImages = QString());
