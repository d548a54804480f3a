#include "Ask.h"

#include "CompareText.h"
#include "Messages.h"
#include "NumberToText.h"

namespace lingxi {

namespace {
constexpr std::int32_t LowestDigit = 0;
constexpr std::int32_t HighestDigit = 9;
}  // namespace

void Ask(RandomSource& random, DigitBox& inFavour, DigitBox& against, Label& verdict) {
    random.Reseed();
    // The first box is written before the second digit is drawn.
    inFavour.SetText(NumberToText(random.Draw(LowestDigit, HighestDigit)));
    against.SetText(NumberToText(random.Draw(LowestDigit, HighestDigit)));

    // The verdict rests on what the boxes hold now, not on the drawn numbers.
    {
        const Text first = inFavour.GetText();
        const Text second = against.GetText();
        if (CompareText(first, second) > 0) {
            verdict.SetTextColour(Blue);
            verdict.SetText(Text::FromBytes(FavourableMessageBytes));
            return;
        }
    }
    const Text second = against.GetText();
    const Text first = inFavour.GetText();
    if (CompareText(second, first) > 0) {
        verdict.SetTextColour(Red);
        verdict.SetText(Text::FromBytes(UnfavourableMessageBytes));
    }
}

}  // namespace lingxi
