/*
 * Turns a registered chart's properties into its line in the export dialog and applies the export
 * choice rules. A chart that cannot be redrawn loses the high-resolution print and the PDF files,
 * and a refused choice falls back to the bitmap file or the low-resolution print.
 */
#include "DesignDialogs/Engine/CopieCourbe.h"

#include "FanSelection/Engine/Graphe/RegistreGraphes.h"

#include <QFileInfo>

QString TexteBufferCourbe(int numero, const TGrapheExportable &graphe, const QString &formeAppelante)
{
    QString texte = numero == 0 ? QStringLiteral("--") : QString::number(numero);
    texte += QStringLiteral(" {") + graphe.type + QStringLiteral("} ") + QString::number(graphe.taille.width())
        + QLatin1Char('x') + QString::number(graphe.taille.height());
    // The marks exclude each other, so a redrawable bitmap chart shows only " BMP" even when it is
    // also stretched.
    if (!graphe.redessinable())
        texte += QStringLiteral(" CVM");
    else if (graphe.bitmap)
        texte += QStringLiteral(" BMP");
    else if (graphe.etire)
        texte += QStringLiteral(" STR");
    // An empty calling-form name never marks a chart, not even one whose owner is empty.
    const bool appelante = !formeAppelante.isEmpty() && graphe.proprietaire == formeAppelante;
    return (appelante ? QStringLiteral("• ") : QStringLiteral("   ")) + texte;
}

std::array<bool, kNombreChoixExport> ChoixExportActifs(const TGrapheExportable &graphe)
{
    const bool vectoriel = graphe.redessinable();
    return {true, true, vectoriel, true, vectoriel, vectoriel, vectoriel};
}

int ChoixExportPourGraphe(int choix, const TGrapheExportable &graphe)
{
    if (graphe.redessinable())
        return choix;
    // Example: choice 5 (PDF at 2) on a chart that cannot be redrawn becomes 3, the bitmap file.
    if (choix >= kPdfGrossissement1 && choix <= kPdfGrossissement4)
        return kFichierBmp;
    if (choix == kImpressionHauteResolution)
        return kImpressionBasseResolution;
    return choix;
}

int GrossissementExport(int choix)
{
    switch (choix) {
    case kPdfGrossissement1: return 1;
    case kPdfGrossissement2: return 2;
    case kPdfGrossissement4: return 4;
    default: return 0;
    }
}

QString NomFichierExport(const QString &nom, const QString &extension)
{
    const QString n = nom.trimmed();
    if (n.isEmpty())
        return {};
    const QFileInfo info(n);
    if (info.suffix().isEmpty())
        return n + extension;
    // The old suffix and its dot are dropped: "courbe.txt" with ".pdf" becomes "courbe.pdf". Only
    // the text after the last dot counts as the suffix.
    return n.left(n.size() - info.suffix().size() - 1) + extension;
}
