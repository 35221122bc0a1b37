#include "menu/bin_confirmation.h"

#include <algorithm>

namespace {

std::optional<int> binOf(const std::vector<ChooserHit>& hits)
{
    const auto bin = std::find_if(hits.begin(), hits.end(),
                                  [](const ChooserHit& hit) { return hit.action == ChooserAction::DeleteMap; });
    if (bin == hits.end())
        return std::nullopt;
    return bin->index;
}

}  // namespace

BinStep stepBinConfirmation(BinConfirmation& confirmation, std::optional<int> binHeld, bool leftHeld,
                            double nowSeconds)
{
    const bool newPress = leftHeld && !confirmation.leftWasHeld;
    confirmation.leftWasHeld = leftHeld;
    const bool hadMark = confirmation.markedRow.has_value();
    const bool expired = hadMark && nowSeconds - confirmation.markedAtSeconds > binConfirmationSeconds;
    if (expired)
        confirmation.markedRow.reset();
    if (!newPress)
        return expired ? BinStep::Cancelled : BinStep::Nothing;
    if (binHeld && confirmation.markedRow == binHeld) {
        confirmation.markedRow.reset();
        return BinStep::Confirmed;
    }
    if (binHeld) {
        confirmation.markedRow = binHeld;
        confirmation.markedAtSeconds = nowSeconds;
        return BinStep::Marked;
    }
    confirmation.markedRow.reset();
    return hadMark ? BinStep::Cancelled : BinStep::Nothing;
}

void cancelBinConfirmation(BinConfirmation& confirmation)
{
    confirmation.markedRow.reset();
}

std::vector<ChooserHit> confirmedChooserHits(const std::vector<ChooserHit>& hits, BinConfirmation& confirmation,
                                             bool leftHeld, double nowSeconds, Notice& notice)
{
    const BinStep step = stepBinConfirmation(confirmation, binOf(hits), leftHeld, nowSeconds);
    if (step == BinStep::Marked)
        showNotice(notice, binConfirmationNotice);
    else if (step != BinStep::Nothing && shownNotice(notice) == binConfirmationNotice)
        notice = {};
    if (step == BinStep::Confirmed)
        return hits;
    std::vector<ChooserHit> kept;
    std::copy_if(hits.begin(), hits.end(), std::back_inserter(kept),
                 [](const ChooserHit& hit) { return hit.action != ChooserAction::DeleteMap; });
    return kept;
}
