#pragma once

#include <string_view>

namespace zorva {

class ShortText;

// The swap table matches each word alone; these two passes read a few words
// by their neighbours, where the table alone would take them in the wrong
// sense. Both keep the text's spacing and its capacity.

// Before the table, on the text in capitals. What is settled is written in
// small letters, so that no row of the table matches it:
// - a doubled I is one I;
// - WAS after I and an adverb becomes were, WERE after YOU and an adverb was
//   (I NEVER WAS, YOU REALLY WERE), as the table does right after I and YOU;
// - AM after a number or a clock word (4 AM, FOUR AM), ID after a determiner
//   or before CARD (MY ID) and ILL after a verb of being or feeling (IS ILL,
//   FELT ILL) stay as they are;
// - AIN'T and AINT after HE, SHE, IT, a singular noun or nothing become
//   isn't, and before GOT or BEEN hasn't, or haven't after I, YOU, WE, THEY
//   and plural nouns; otherwise they are left to the table (aren't);
// - US after THE is the country and stays;
// - YOURSELF after a preposition whose nearest subject before it is the
//   patient's I or WE (I WANT TO KNOW MORE ABOUT YOURSELF) is Zorva as an
//   object: me. After YOU, or with no subject in sight, it is left to the
//   table (myself).
// wordsBefore are the words that stood before the text, if any: the key
// before an echo (I FEEL before ILL, MY PARENTS before AIN'T).
void settleWordSenses(ShortText& text, std::string_view wordsBefore = {});

// After the table, before upper-casing:
// - the "me" the table made of YOU becomes "i" where YOU was a subject: at
//   the start of the text or after a word that opens a clause (SAY, THINK,
//   BECAUSE, WHEN...), with a word after it that does not follow an object
//   (TO, SO, MORE, THE...) and that the table did not write (ME AREN'T is
//   left to the grammar repair);
// - a contraction the table wrote as the last word is spelled out (WHAT
//   YOU'RE becomes WHAT YOU ARE).
void mendSwappedPersons(ShortText& text);

}  // namespace zorva
