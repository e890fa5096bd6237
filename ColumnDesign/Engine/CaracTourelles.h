#pragma once
// The roof-fan characteristics table "tourelle_carac.csv" (data folder,
// ';'-separated, every line a row; a header line matches no fan): per roof
// fan, its article code and the codes of its options. Columns (from 0):
// 3 designation (the key), 6 article code, 7 all-in-one box, 8 switch,
// 9 pressure switch, 10 second pressure switch, 12 vertical kit, 13 frame to
// seal, 14 pivot axis, 15 non-return damper, 16 frame on conduit, 17 flat-roof
// upstand, 18 pitched-roof upstand, 19 rain-guard kit. An empty cell: the
// option does not exist for that fan.
#include <QString>

#include <vector>

inline const QString kFichierCaracTourelles = QStringLiteral("tourelle_carac.csv");

struct TCaracTourelle {
    QString Designation;
    QString CodeArticle;
    QString ToutEnUn;          // "SOBU1", "FEKLO2", "GIWRA2" or "SOBU2": the list of the box offered
    QString Interrupteur;      // "XAMO1" or "XAMO2"
    QString Pressostat;        // "RUDO1" or "RUDO2"
    QString SecondPressostat;  // "RUDO12" or "RUDO22"
    QString KitVertical;       // article codes of the kits
    QString CadreASceller;
    QString AxePivot;
    QString ClapetAntiRetour;
    QString CadreSurConduit;
    QString SoucheTerrasse;
    QString SoucheToiture;
    QString KitParePluie;
};

class TCaracTourelles {
public:
    // Reads the file (the table emptied first). False, with a French message,
    // when it cannot be read: the table stays empty.
    bool Charge(const QString &chemin, QString &erreur);
    // The first row of that designation (exact); null when none.
    const TCaracTourelle *ParDesignation(const QString &designation) const;
    // The first row of that article code (exact); null when none.
    const TCaracTourelle *ParCodeArticle(const QString &code) const;
    int Count() const { return static_cast<int>(FLignes.size()); }

private:
    std::vector<TCaracTourelle> FLignes;
};
