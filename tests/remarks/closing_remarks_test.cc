/*
 * Scripts the random draws, says a goodbye or a farewell for bad manners, and checks the logged
 * text. The draws are compared as well, because mannersFarewell() uses some of them on a calendar
 * word before it picks its entry, while goodbyeRemark() is handed its word.
 */
#include "remarks/closing_remarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speech/say.h"
#include "support/speech_fixture.h"

namespace zorva {
namespace {

class ClosingRemarksTest : public SpeechFixture {
 protected:
  ClosingRemarksTest() { openLog(); }
};

TEST_F(ClosingRemarksTest, GoodbyeUsesTheGivenWord) {
  random.willDraw({38});
  random.byDefault(5);
  say(goodbyeRemark("FRIDAY", state.patientName, random), state.voice(), outside);
  EXPECT_EQ(random.draws().front(), "random(43)");
  EXPECT_EQ(logText(), "Zorva: IT WASN'T BAD TALKING TO YOU, DAN, ENJOY THE REST OF THIS FRIDAY!\r\n");
}

TEST_F(ClosingRemarksTest, MannersFarewellMakesItsOwnCalendarWordFirst) {
  clock.set(DateTime{2024, 12, 25, 3, 21, 0});
  // No lead-in, not the weekday alone, the holiday test made; then entry 1.
  random.willDraw({1, 1, 2, 0});
  random.byDefault(5);
  say(mannersFarewell(state.patientName, clock.now(), random), state.voice(), outside);
  // Stops the test before begin() + 4 could run past the end of a shorter list.
  ASSERT_GE(random.draws().size(), 4u);
  const std::vector<std::string> first(random.draws().begin(), random.draws().begin() + 4);
  EXPECT_EQ(first, (std::vector<std::string>{"random(3)", "random(6)", "random(5)", "random(22)"}));
  EXPECT_EQ(logText(),
            "Zorva: I AM VERY SORRY DAN, BUT WE CANNOT CONTINUE THE CONVERSATION IN THESE MANNERS. "
            "HAVE A GOOD CHRISTMAS.\r\n");
}

TEST_F(ClosingRemarksTest, LastFarewellKeepsItsTenSpaces) {
  // The first three draws make the calendar word, although this entry does not show it; the
  // fourth, 21, takes the last of 22 entries.
  random.willDraw({1, 1, 0, 21});
  random.byDefault(5);
  say(mannersFarewell(state.patientName, clock.now(), random), state.voice(), outside);
  EXPECT_EQ(logText(),
            "Zorva: YOU DON'T SEEM TO BE ABLE TO TALK WITH ME LIKE A NORMAL CULTIVATED HUMAN BEING. I AM "
            "HEREBY REFERING YOU TO A GOOD PSYCHIATRIST HOTLINE: 1-919-INSANE.          COME BACK AFTER "
            "THE THERAPY.\r\n");
  // On screen the break before the third row widens the run by two.
  EXPECT_EQ(screen.rowText(1),
            " YOU DON'T SEEM TO BE ABLE TO TALK WITH ME LIKE A NORMAL CULTIVATED HUMAN BEING.");
  EXPECT_EQ(screen.rowText(2), " I AM HEREBY REFERING YOU TO A GOOD PSYCHIATRIST HOTLINE: 1-919-INSANE.");
  // Row 2 holds 71 characters, so 9 of the 12 blanks fill it up to column 80 and 3 are left to
  // open this row.
  EXPECT_EQ(screen.rowText(3), "   COME BACK AFTER THE THERAPY.");
}

}  // namespace
}  // namespace zorva
