#pragma once
// The fill of the detailed sheet, section by section (internal to the sheet's
// loader: ChargementFiche.cpp, FicheProduit.cpp, FicheCotes.cpp).
#include "StudyPrinting/Engine/Impression/ChargementFiche.h"

#include "StudyModel/Engine/Etude/Etage.h"

#include <QPoint>
#include <QRect>
#include <QString>

class TRemplissageFiche {
public:
    TRemplissageFiche(TFeuilleImpression &feuille, const TEtage &etage, const TTextesFiche &textes,
                      const TParametresFiche &parametres);

    void Execute();

private:
    // Sections, in the fill's order.
    void Reinitialise();
    void EnTete();
    void DonneesTechniques();
    void Contraintes();
    void ProduitSelectionne();
    void LignesCommande();
    void Options();
    void OptionsGrille();
    void FormesBande();
    void Reservation();
    void Positionnement();
    void VueDessus();
    void VueFace();
    void VueFaceOuvrant();
    void VueFaceKrabel();
    void VueFaceDujamir();
    // The front view's picture with its two values, the outside width above
    // the picture's width line and the height beside its height line.
    void VueFaceCotee(const QString &image, qint64 largeur, qint64 hauteur, const QString &formatX,
                      const QString &formatY);
    void Tunnel();
    void Plafond();

    // Items.
    TElementFeuille *Element(const QString &nom);
    // Makes a label printable with that text.
    TElementFeuille *Montre(const QString &nom, const QString &texte);
    // Shows a picture of the pictures folder in that frame.
    void MontreImage(const QString &nom, const QString &fichier);
    void MontreForme(const QString &nom, bool visible);
    // Next label of a numbered family, shown with that text; nullptr when
    // the family has no label left.
    TElementFeuille *Suivant(const QString &famille, int &compteur, const QString &texte);
    void Selection(int numero, const QString &texte);
    void Commande(const QString &texte);

    enum class StyleCote { Valeur, NoteItalique, Note };
    // The next dimension label, moved to (x, y): values in bold, notes
    // beginning or ending with '*' in italics, other notes regular. A label
    // that would land on one already shown at that spot goes under it.
    TElementFeuille *Cote(int x, int y, const QString &texte, StyleCote style = StyleCote::Valeur);
    // The dimension label of that number, moved and shown; the next free
    // number follows it.
    void CoteNumero(int numero, int x, int y, const QString &texte);
    void CoteNumero(int numero, QPoint ici, const QString &texte);
    void CoteNumeroADroite(int numero, QPoint finDroite, const QString &texte);
    TElementFeuille *Cote(QPoint ici, const QString &texte) { return Cote(ici.x(), ici.y(), texte); }
    // A value ending at finDroite, right-aligned: beside a line on its right.
    void CoteADroite(QPoint finDroite, const QString &texte);
    // A value on a dimension line of the picture in that frame (picture
    // pixels): centred above a horizontal line from x1 to x2 at y, or beside
    // a vertical line at x from y1 to y2, at its mid-height, on its left or
    // its right.
    void CoteAuDessus(const QString &cadre, int x1, int x2, int y, const QString &texte);
    enum class Bord { Gauche, Droite };
    void CoteACote(const QString &cadre, int x, int y1, int y2, Bord bord, const QString &texte);
    // A value in a cell of a size table of the picture in that frame
    // (picture pixels), its letters in the middle of the cell.
    void CoteDansCase(const QString &cadre, const QRect &cellule, const QString &texte);
    // A point of a picture, in band pixels: the picture fills its frame.
    QPoint SurImage(const QString &cadre, int x, int y);
    // The notes of the positioning drawing, under its floor line.
    void NotePositionnement(const QString &texte);

    // The shutter's catalogue row; an empty row when IndiceVolet names none.
    const TVolet &Volet() const;
    bool AvecContreCadre() const { return e.ContreCadre == 0; }
    // The one special size of the wall shutters (a Dujamir shutter of that
    // size is ordered as ready-made articles).
    bool TailleSpeciale() const { return e.DimensionX == 275 && e.DimensionY == 575; }
    // A code, or the words saying that it is still to be chosen.
    static QString Code(const QString &code);
    QString Nombre(int decimales, double valeur) const;
    // Share of a shutter's free area left behind its grille.
    static constexpr double kPassageLibreGrille = 0.9134;
    // Whether the floor's free area is also given behind its grille: a wall
    // shutter with a grille, unless it is for natural smoke extraction (as
    // the searches count it).
    bool GrilleReduitPassage() const;
    // The free area left behind the grille, dm².
    double SectionAvecGrille() const;

    TFeuilleImpression &f;
    const TEtage &e;
    const TTextesFiche &t;
    const TParametresFiche &p;

    int m_selection = 0;
    int m_commande = 0;
    int m_contrainte = 0;
    int m_cote = 0;
    int m_notesPositionnement = 0;

    // Codes prepared for an opening of an air-supply conduit.
    bool m_codesOuvrant = false;
    QString m_codeQwap007, m_codeQwap, m_codeContreCadreQwap;
};
