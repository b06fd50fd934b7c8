#pragma once

#include <string_view>

namespace zorva {

class ShortText;

// The swap table matches each word alone; these two passes read a few words
// by their neighbours, where the table alone would take them in the wrong
// sense. Each is a table of rows {word, what stands around it, what it
// becomes} (word_senses.cc), the first row that holds deciding; both keep the
// text's spacing and its capacity and follow the case rule of swapPronouns.

// Before the table, on the text in capitals: a doubled I is one I; AM after
// a number (4 AM), ID after a determiner (MY ID), ILL after a verb of being
// or feeling (FELT ILL) stay as they are; WAS after I and an adverb becomes
// were, WERE after YOU and an adverb was, and so WASN'T and WEREN'T; NOBODY,
// NOTHING and NOWHERE after a negative (DON'T KNOW NOBODY, AIN'T GOT
// NOTHING) become anybody, anything and anywhere; AIN'T becomes isn't or hasn't
// after a singular subject, haven't after a plural one before a participle;
// US after THE (the country) stays; YOURSELF after a preposition whose
// nearest subject before it is the patient's I or WE (I WANT TO KNOW MORE
// ABOUT YOURSELF) is Zorva as an object: me. wordsBefore are the words that
// stood before the text, if any: the key before an echo (I FEEL before ILL,
// MY PARENTS before AIN'T).
void settleWordSenses(ShortText& text, std::string_view wordsBefore = {});

// After the table, before upper-casing: the "me" the table made of a YOU
// that was a subject becomes "i" (SAY YOU LOVE: SAY I LOVE), and a
// contraction the table wrote as the last word is spelled out (WHAT YOU'RE
// becomes WHAT YOU ARE).
void mendSwappedPersons(ShortText& text);

}  // namespace zorva
