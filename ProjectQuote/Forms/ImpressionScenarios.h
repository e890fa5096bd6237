#pragma once
// Registers the project page's "Impression des scénarii" command (the
// scenario report of the current study) with the page.
void EnregistreImpressionScenarios();
