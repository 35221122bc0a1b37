#pragma once
// A bin button deletes a map with all its files, so one press only marks it: a second press on the same
// bin within a few seconds deletes, and anything else (another press anywhere, a key, the wheel, the time
// running out) drops the mark. The mark is said as the page's message.

#include "menu/chooser_page.h"
#include "shared/notice.h"

#include <optional>
#include <vector>

inline const char* const binConfirmationNotice = "Na pewno? Kliknij kosz jeszcze raz";
inline constexpr double binConfirmationSeconds = 3.0;

struct BinConfirmation {
    std::optional<int> markedRow;  // the catalogue position of the bin pressed once
    double markedAtSeconds = 0;
    // The left button as last seen: a press counts once, where it goes down. A run starts as if it were
    // held, so a press carried over from the run before counts for nothing.
    bool leftWasHeld = true;
};

enum class BinStep { Nothing, Marked, Confirmed, Cancelled };

// One frame of the chooser page: `binHeld` the bin the pointer holds with the page's guards open (none
// when it holds no bin), `leftHeld` the left button wherever it is, `nowSeconds` the run's clock.
BinStep stepBinConfirmation(BinConfirmation& confirmation, std::optional<int> binHeld, bool leftHeld,
                            double nowSeconds);

// A key or the wheel on the chooser page.
void cancelBinConfirmation(BinConfirmation& confirmation);

// The hits of this frame with the bin presses kept only when they confirm a mark; marking shows the
// page's message, and a mark dropped or confirmed ends it.
std::vector<ChooserHit> confirmedChooserHits(const std::vector<ChooserHit>& hits, BinConfirmation& confirmation,
                                             bool leftHeld, double nowSeconds, Notice& notice);
