#pragma once
// The maker's fan catalogue: an owning list of catalogue fans, loaded at
// start-up from the catalogue files of the resource folder. Further instances
// serve as result lists of the fan searches, holding copies of catalogue fans
// sorted by price.
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/NumeriqueVentilateur.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class THypotheses;

class TBaseZelbor {
public:
    std::vector<std::unique_ptr<TBaseVentilateur>> ventilateurs;

    int Count() const { return static_cast<int>(ventilateurs.size()); }
    TBaseVentilateur *Item(int i) const;
    // Appends a fan the list then owns; returns it.
    TBaseVentilateur *Add(std::unique_ptr<TBaseVentilateur> ventilateur);
    void Clear();

    // Cache hint for the loops that validate the fans in list order: asks for
    // the fan two places after i, its memory and its working curves, so that
    // fetching it overlaps the work on fan i. A hint only.
    void prechargeApres(int i) const;

    // Freed through Clear, which walks the list with cache hints.
    TBaseZelbor() = default;
    TBaseZelbor(TBaseZelbor &&) = default;
    TBaseZelbor &operator=(TBaseZelbor &&) = default;
    ~TBaseZelbor() { Clear(); }

    // Loading (folders are appended a file name; a missing file loads nothing).
    void LoadVentilateursFromCsv(const QString &fileName, const QString &pathCourbesExternes,
                                 const QString &pathEfficaciteExterne, uint8_t codeLangue, bool modeWs);
    void UpdateCourbes();
    void LoadFiltreFromCsv(const QString &fileName);
    void LoadVentilateursSimpleFluxFromCsv(const QString &fileName, uint8_t codeLangue);
    void LoadVentilateursDoubleFluxFromCsv(const QString &fileName, const QString &fichierComposants,
                                           uint8_t codeLangue);
    static bool LoadCourbeFromAbrege(const QString &abrege, const QStringList &champs, TCourbe &courbe,
                                     uint8_t codeLangue);
    static bool LoadBaieElementFromAbrege(const QString &abrege, const QStringList &champs, TListeBaies &baies,
                                          uint8_t codeLangue);
    void LoadAcoustiqueFromCsv(const QString &fileName, const QString &fileNameDetail);
    void SortAcoustiqueByDebit();

    // Lookups (exact comparisons, first match in list order).
    TBaseVentilateur *GetVentilateurByAbrege(const QString &abrege) const;
    TBaseVentilateur *GetVentilateurByNom(const QString &nom) const;
    TBaseVentilateur *GetVentilateurByIndex(int index) const;
    int GetIndiceVentilo(const QString &nomVentilo) const;
    int GetIndiceVentiloByAbrege(const QString &abregeVentilo) const;
    TBaseVentilateur *GetVentilateurByCodeArticle(const QString &code) const;
    static const TBaseHrvBaie *GetHrvBaieFromNomBaie(const TBaseVentilateur &ventilateur, int noBaie,
                                                     const QString &nomBaie);
    QStringList GetListeElementsBaieHRV(int noBaie, const QString &nomBaie) const;
    QStringList GetListeBlocOptionHRV(int idCarac) const;
    QStringList GetListeBlocOptionPludoSf(int idCarac) const;
    QStringList GetListeFiltres() const;

    // Sorts (the exchange procedure: for each i and each later j, exchange
    // when the key at j is strictly smaller).
    void SortVentilateursByPrixCroissant();
    void SortVentilateursByPuissanceCroissante();
    void SortVentilateursByDiametre();
    void SortVentilateursByPuissanceMoteurNominale();
    void SortVentilateursByAcoustiqueLw();
    void SortVentilateursByPuissanceFinaleCroissante(const TListePuissancesMinimales *liste = nullptr);

    // Validation of a fan against a duty; the results stay in the fan.
    static bool GetValidationVentilo(TBaseVentilateur &ventilateur, THypotheses &h, int &niveauErreur);

    // Acoustics.
    static void GetListeFrequence(std::array<int, 7> &frequences);
    static void GetListeFrequenceQuobrin(std::array<int, 8> &frequences);
    static TBaseVentilateurAcoustique *GetDataBruit(TBaseVentilateur &ventilateur, int typeBruit, bool isIsole);
    static bool isDataAcoustique(const TBaseVentilateur &ventilateur, bool isQuobrin);
    static bool GetSpectreAcoustique(TBaseVentilateur &ventilateur, bool isIsole, int typeBruit, double q, double p,
                                     std::array<double, 7> &tabdB);
    static void GetSpectreAcoustiqueNonIsole(const TBaseVentilateur &ventilateur, int typeBruit,
                                             const std::array<double, 7> &tabdBIsole,
                                             std::array<double, 7> &tabdB);

private:
    template <typename Cle>
    void trie(Cle cle);
    // Fans by abbreviation: the first and the last of each in list order.
    QHash<QString, TBaseVentilateur *> premiersParAbrege() const;
    QHash<QString, TBaseVentilateur *> derniersParAbrege() const;
    void regroupeEnveloppesDesenfumage();
};

