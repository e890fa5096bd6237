#pragma once
// The methods of the application server's class TServerMethods1, as the
// client describes them: for each, the request (GET, or POST when an object
// travels among its inputs), the command text, its parameters in the
// server's order (name, direction, type code and type name, the result last)
// and whether a cached variant exists (the server keeps object results in its
// cache and answers with item paths). ClientKelvoCloud.h sends any of them.
#include <QString>

#include <vector>

// Directions of a parameter.
enum class TDirectionParametre { Entree = 1, Sortie = 2, EntreeSortie = 3, Resultat = 4 };

// Value type codes.
namespace TypeWs {
inline constexpr int Booleen = 4;
inline constexpr int Entier = 6;
inline constexpr int Double = 7;
inline constexpr int Chaine = 26;
inline constexpr int Objet = 37;
} // namespace TypeWs

struct TParametreMethode {
    QString Name;                 // empty for the result
    TDirectionParametre Direction;
    int DBXType;
    QString TypeName;             // "Boolean", "Integer", "Double", "string", "WideString", "String" or a class

    bool EstObjet() const { return DBXType == TypeWs::Objet; }
    // Sent with the request (in and in-out); read back from the reply (out,
    // in-out and the result).
    bool EstEnvoye() const
    {
        return Direction == TDirectionParametre::Entree || Direction == TDirectionParametre::EntreeSortie;
    }
    bool EstRecu() const { return Direction != TDirectionParametre::Entree; }
};

struct TMethodeServeur {
    QString Nom;
    QString Requete;              // "GET" or "POST"
    bool Cache = false;           // a cached variant "<Nom>_Cache" exists
    bool EstVarianteCache = false;
    std::vector<TParametreMethode> Parametres; // in the server's order, the result last

    // "TServerMethods1.<Nom>" for GET, TServerMethods1."<Nom>" for POST.
    QString TexteCommande() const;
    // The path of a call below the connection's URL path:
    // "/<chemin>/datasnap/rest/" + the command text with every point turned
    // into "/" and every double quote into "%22" + "/" (percent-encoded).
    QString Chemin(const QString &cheminConnexion) const;
    const TParametreMethode *Resultat() const;
};

// Every method, in the server's families.
const std::vector<TMethodeServeur> &CatalogueMethodesServeur();
// The method of that name (a "_Cache" name gives the cached variant);
// nullptr when the server has none.
const TMethodeServeur *MethodeServeur(const QString &nom);

// The request a method's parameters call for: POST when an in or in-out
// parameter is an object, GET otherwise.
QString RequeteSelonParametres(const TMethodeServeur &methode);
// Whether a method's parameters call for a cached variant: an object result
// or an in-out object parameter.
bool CacheSelonParametres(const TMethodeServeur &methode);
