/*
 * Maps opening sizes, shutter codes and grille models to order article codes through fixed tables
 * and offsets. Each function stands alone and keeps no state.
 */
#include "PressureDrop/Engine/ArticlesCommandeVolets.h"

TArticlesBrodimexa ArticlesBrodimexaSignales(int64_t X, int64_t Y)
{
    static const struct {
        int64_t x, y;
        const char *qwa007, *qwaAlu, *qwpp, *contreCadreQwpp;
    } kTailles[] = {
        {500, 520, "11045340", "11045505", "11045361", "11045381"},
        {600, 420, "11045341", "11045506", "11045363", "11045383"},
        {550, 520, "11045342", "11045507", "11045360", "11045380"},
        {600, 620, "11045343", "11045508", "11045358", "11045378"},
        {750, 520, "11045344", "11045509", "11045359", "11045379"},
        {650, 620, "11045345", "11045510", "11045357", "11045377"},
        {700, 720, "11045346", "11045511", "11045353", "11045373"},
        {800, 620, "11045347", "11045512", "11045356", "11045376"},
        {750, 720, "11045348", "11045513", "11045352", "11045372"},
    };
    TArticlesBrodimexa a;
    // X and Y must both match one row exactly and in that order: 600 x 420 is signalled, 420 x 600
    // is not. The opening and counter-frame codes are the same on every row.
    for (const auto &t : kTailles)
        if (t.x == X && t.y == Y) {
            a.Signalee = true;
            a.Volet = QStringLiteral("11044010");
            a.ContreCadre = QStringLiteral("11045368");
            a.Qwa007 = QString::fromLatin1(t.qwa007);
            a.QwaAlu = QString::fromLatin1(t.qwaAlu);
            a.Qwpp = QString::fromLatin1(t.qwpp);
            a.ContreCadreQwpp = QString::fromLatin1(t.contreCadreQwpp);
            break;
        }
    return a;
}

QString CodeCommandeDujamir(const QString &codeArticle, int32_t mecanisme)
{
    // Any nonzero mecanisme goes through the table. A code absent from its left column gives an
    // empty string.
    if (mecanisme == 0)
        return codeArticle;
    static const char *const kMecanismeBas[][2] = {
        {"11044205", "11044207"}, {"11044210", "11044216"}, {"11044220", "11044226"}, {"11044225", "11044227"},
        {"11044240", "11044241"}, {"11044245", "11044246"}, {"11044260", "11044263"}, {"11044280", "11044281"},
    };
    for (const auto &r : kMecanismeBas)
        if (codeArticle == QLatin1String(r[0]))
            return QLatin1String(r[1]);
    return {};
}

TGrilleQweKrabel GrilleQweKrabel(int32_t modele, int64_t X, int64_t Y)
{
    TGrilleQweKrabel g;
    // Models 4 and 5 are edged, and the odd models are the 007 variant. For example, model 3 with
    // X 600 and Y 500 gives a visible frame in the 007 variant. The grille is 600 + 80 = 680 wide
    // and 500 + 120 = 620 high, with a counter-frame because the model is 2 or more.
    if (modele < 0 || modele > 5)
        return g;
    g.Existe = true;
    g.Liseree = modele >= 4;
    g.Qwe007 = modele == 1 || modele == 3 || modele == 5;
    if (g.Liseree) {
        g.Code = g.Qwe007 ? QStringLiteral("11045337") : QStringLiteral("11045591");
        g.Largeur = X + 110;
        g.Hauteur = Y + 110;
    } else {
        g.Code = g.Qwe007 ? QStringLiteral("11045336") : QStringLiteral("11045590");
        g.Largeur = X + 80;
        g.Hauteur = Y + 120;
        if (modele >= 2)
            g.CodeContreCadre = QStringLiteral("11003001");
    }
    return g;
}
