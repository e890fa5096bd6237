#pragma once
// What the table layout needs of a PDF document: a font choice and text
// measurement in page units, and the centimetre conversion of the page. The
// report's document gives the real measures; tests give fixed ones.
#include <QString>

class IMesureTexte {
public:
    virtual ~IMesureTexte() = default;
    // Font name (as the catalogue names it, "Arial"), size in points, bold or regular.
    virtual void ChoisitPolice(const QString &nom, double taillePoints, bool gras) = 0;
    // Width of the text on one line.
    virtual double LargeurTexte(const QString &texte) const = 0;
    // Height of one line of the text.
    virtual double HauteurTexte(const QString &texte) const = 0;
    // Height the text takes when wrapped at that width.
    virtual double HauteurTexteDansLargeur(const QString &texte, double largeur) const = 0;
    // Centimetres across the page in page units.
    virtual double ConvertirCmLargeur(double cm) const = 0;
};
