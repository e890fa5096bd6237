#pragma once
// The charts of the program that can be exported (copied, printed, saved):
// each form that shows a chart registers it while it is on screen, with its
// kind, its size on screen, whether it can be redrawn at another size and
// the name of the form that owns it. Entry 0 is the chart in use; the export
// dialog lists the others when there are several.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

struct TGrapheExportable {
    QString type;          // kind of chart, shown between braces
    QSize taille;          // size on screen, pixels
    // Marks of the chart's line besides " CVM" (a canvas picture, which
    // cannot be redrawn at another size): a chart shown as a bitmap (" BMP"),
    // a chart stretched to its frame (" STR").
    bool bitmap = false;
    bool etire = false;
    QString proprietaire;  // object name of the owning form
    // The chart as shown on screen.
    std::function<QImage()> image;
    // Draws the chart into a rectangle of any size on any painter; empty for
    // a canvas picture.
    std::function<void(QPainter &, const QRect &)> dessine;

    bool redessinable() const { return static_cast<bool>(dessine); }
};

class TRegistreGraphes {
public:
    // Adds a chart; its identifier stays valid until it is removed.
    int Enregistre(TGrapheExportable graphe);
    void Retire(int identifiant);
    // Updates a registered chart's size on screen.
    void MetAJourTaille(int identifiant, const QSize &taille);
    void Vide();

    int Count() const { return static_cast<int>(m_graphes.size()); }
    // Entry i (0 the chart in use), nullptr outside the list.
    const TGrapheExportable *Item(int i) const;
    // The entry's number in the list of a chart; -1 when not registered.
    int Position(int identifiant) const;

private:
    struct Entree {
        int identifiant;
        TGrapheExportable graphe;
    };
    std::vector<Entree> m_graphes;
    int m_suivant = 1;
};

// The registry of the run.
TRegistreGraphes &RegistreGraphes();

// The chart as a bitmap: redrawn at its screen size when it can be, else its
// screen picture.
QImage ImageGraphe(const TGrapheExportable &graphe);
// Writes the chart as a bitmap file (".bmp"), whole or not at all. False with
// the French reason in erreur.
bool EnregistreGrapheBmp(const TGrapheExportable &graphe, const QString &chemin, QString &erreur);
// Writes the chart as a one-page vector PDF redrawn at grossissement times
// its screen size, whole or not at all. False with the French reason in
// erreur (also for a chart that cannot be redrawn).
bool EnregistreGraphePdf(const TGrapheExportable &graphe, const QString &chemin, int grossissement, QString &erreur);
