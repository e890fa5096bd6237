#pragma once
// Friction factor of a straight duct by the Colebrook law, in extended
// precision. The factor is defined by a decimal grid search on the residual
//   F(x) = 1 / sqrt(x) + 2 log10(t + 2.51 / (Re sqrt(x))),
// t being the roughness term (k / 3.71 for a relative roughness k): from
// 1e-6, decades while F is positive, then steps of a tenth of the decade
// added one by one while F stays positive, each overshoot going back and
// taking a step ten times smaller, down to steps of 1e-9. The result is the
// last grid value at which F is positive, with exactly the bits those
// additions give; a residual whose root or logarithm fails counts as 0.
//
// F falls as x grows, so the search does not need to evaluate it at every
// grid value: a root found by Newton's method in double precision, checked
// by F itself on both sides, tells the sign of F at every grid value except
// the few closest to the root, where F is evaluated as the search does. The
// grid's additions are then replayed in the search's order, so the returned
// value is the very one the step-by-step search returns. Inputs for which
// the check cannot be made run the step-by-step search.

// The factor for a relative roughness k (the term k / 3.71) and a Reynolds
// number Re. Not rounded. The recent results are kept per thread, so a
// recompute that meets the same section and flow again does not search again.
long double CoefficientFrottementColebrook(long double k, long double Re);

// The search on a roughness term t the caller forms (the acoustic model's
// r / (3.71 D)). No memory of recent results.
long double FrottementColebrookTerme(long double t, long double Re);

// The step-by-step search, F evaluated at every grid value it visits: the
// definition the two above follow bit for bit (a reference for tests and
// benchmarks; some fifty evaluations of F per search).
long double FrottementColebrookPasAPas(long double t, long double Re);

// What the searches of the calling thread have cost since it started, for
// the benchmarks: the calls of CoefficientFrottementColebrook, the searches
// run (calls found among the recent results run none), and the residuals F
// evaluated by them, in extended precision (each with its logarithm) and in
// double precision (the root finder's steps and its check).
struct TEvaluationsColebrook {
    unsigned long long appels = 0;
    unsigned long long recherches = 0;
    unsigned long long residus = 0;
    unsigned long long residusDouble = 0;
};
TEvaluationsColebrook EvaluationsColebrook();

// The anchor of the benchmarks that time a whole computation as it stood
// before the search above: while an object of this class lives, this
// thread's CoefficientFrottementColebrook takes the step-by-step search.
// The results are the same.
class TColebrookPasAPas {
public:
    TColebrookPasAPas();
    ~TColebrookPasAPas();
    TColebrookPasAPas(const TColebrookPasAPas &) = delete;
    TColebrookPasAPas &operator=(const TColebrookPasAPas &) = delete;
};
