#pragma once

#include <string_view>

namespace zorva {

class ShortText;

// The swap table matches each word alone; these two passes read a few words
// by their neighbours, where the table alone would take them in the wrong
// sense. Both keep the text's spacing and its capacity.

// Before the table, on the text in capitals: a doubled I is one I; AM after
// a number or a clock word (4 AM, FOUR AM), ID after a determiner or before
// CARD (MY ID) and ILL after a verb of being or feeling (IS ILL, FELT ILL)
// are written in small letters, so that no row swaps them; AIN'T and AINT
// after HE, SHE, IT, a singular noun or at the start of the text become
// isn't, and before GOT or BEEN haven't or hasn't. After I, YOU, WE, THEY
// and plural nouns they are left to the table (aren't). wordBefore is the
// word that stood before the text, if any (the key before an echo: I FEEL
// before ILL, MY PARENTS before AIN'T).
void settleWordSenses(ShortText& text, std::string_view wordBefore = {});

// After the table, before upper-casing: the "me" the table made of YOU
// becomes "i" where YOU was a subject, at the start of the text or after a
// word that opens a clause (SAY, THINK, BECAUSE, WHEN...), unless the word
// after it is one that follows an object (TO, SO, MORE, THE...), or one
// the table wrote (ME AREN'T is the repair's), or there is none; a contraction the table wrote as the last word is spelled out
// (WHAT YOU'RE becomes WHAT YOU ARE).
void mendSwappedPersons(ShortText& text);

}  // namespace zorva
