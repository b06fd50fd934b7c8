#pragma once

#include <string>
#include <string_view>

namespace zorva {

// Whether a word in capitals reads as a verb: a form of BE, HAVE or DO, a
// modal (CAN, WON'T, ...), a word ending in S or ED as verbs do in the third
// person and the past (HATES, MOVED; not BOSS, THIS, YEARS), a common
// irregular past (LEFT, TOLD) or a common verb in its plain form (FIGHT,
// LOVE), as it follows a subject such as MY PARENTS.
bool isVerbForm(std::string_view word);

// Whether words in capitals (a key) end in a verb, so that what follows them
// is a complement, not what a subject does: a form of BE, HAVE or DO, a
// modal, TO, a contraction (HE'S, LIFE'S, HES), a word ending in ED or a
// common irregular past (MY SISTER DIED, MY DAD LEFT), or a word ending in S
// after a word that is no determiner or adjective (THE DOCTOR SAYS, HE
// THINKS; not MY PARENTS or MY BEST FRIENDS). A plain form (MY WORK) is
// taken as a noun.
bool endsInVerb(std::string_view words);

// Whether the words (in capitals, separated by spaces) begin with a verb,
// after at most two adverbs (NEVER, ALWAYS, a word ending in LY, ...): what
// follows a subject as MY SISTER does ("IS ALWAYS LATE", "NEVER CALLS"), not
// "MUCH LATELY" or "LAST WEEK". After a plural subject (MY KIDS) the plain
// form of any verb may follow ("DRIVE ME CRAZY"), so there every word but
// the few kinds that cannot (AT, THE, LAST, TOO, a word ending in ING, ...)
// counts as one.
bool beginsWithVerb(std::string_view words, bool pluralSubject = false);

// Whether a word in capitals is followed by the plain form of a verb: a
// plural noun (ends in S but not in SS, as PARENTS, or is one such as
// CHILDREN), or I, YOU, WE or THEY.
bool takesPlainVerbs(std::string_view word);

// Whether words in capitals begin with a verb in a form that only follows
// its subject (IS ON MY MIND, HURTS, GOT INVOLVED), not a plain form that
// may stand alone (DO IT, LIKE THIS, VISIT).
bool beginsAsPredicate(std::string_view words);

// The words (in capitals, separated by single spaces) as they read after
// TO: from their plain verb on. A verb and TO before it go (WANTED TO QUIT:
// QUIT), as do adverbs that cannot stand there (ALMOST QUIT: QUIT), and a
// verb of thinking or feeling with OF, ABOUT or LIKE before a verb in ING
// gives that verb in its plain form (THINKING OF QUITTING MY JOB: QUIT MY
// JOB; FEEL LIKE GIVING UP: GIVE UP). Other words come back as they are.
std::string plainVerbPhrase(std::string_view words);

// The plain form of a verb in ING (QUITTING: QUIT, MOVING: MOVE, TRYING:
// TRY, DYING: DIE, WORKING: WORK); a word that does not end in ING, or is too
// short to be such a verb (KING), comes back as it is.
std::string plainFormOf(std::string_view verbInIng);

// Whether the word asks a question (WHEN, WHY, WHO, ...): a clause follows
// it, with its own subject.
bool isQuestionWord(std::string_view word);

}  // namespace zorva
