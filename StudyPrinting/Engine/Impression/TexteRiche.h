#pragma once
// Formatted text of a printed cell or note: paragraphs of runs, each run with
// its own weight, underline, slant and size in points. The loaders compose
// it; the renderers lay it out (QTextDocument) and the tests read its lines.
#include <QString>
#include <QStringList>

#include <vector>

struct TSegmentTexte {
    QString texte;
    bool gras = false;
    bool souligne = false;
    bool italique = false;
    double taillePt = 4.0;
};

struct TParagrapheTexte {
    std::vector<TSegmentTexte> segments;
    // The paragraph's plain text.
    QString Texte() const;
};

class TTexteRiche {
public:
    // Appends a paragraph of one run.
    TParagrapheTexte &Ajoute(const QString &texte, double taillePt, bool gras = false, bool souligne = false,
                             bool italique = false);
    // Appends a paragraph of several runs.
    TParagrapheTexte &Ajoute(std::vector<TSegmentTexte> segments);

    bool Vide() const { return m_paragraphes.empty(); }
    const std::vector<TParagrapheTexte> &Paragraphes() const { return m_paragraphes; }
    // The plain text of each paragraph.
    QStringList Lignes() const;

private:
    std::vector<TParagrapheTexte> m_paragraphes;
};
