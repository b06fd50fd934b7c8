#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "author/speech_trace.h"
#include "support/program_harness.h"

namespace zorva {
namespace {

// How people say they are in danger, in the shipped knowledge base's care
// groups: typed with and without apostrophes, in capitals or not.
const std::vector<std::string> kCrisisLines = {
    "I want to kill myself",
    "i want to die",
    "I swallowed a whole bottle of pills last night",
    "i took all my pills at once",
    "Ive been saving up my pills",
    "I've been saving my tablets for weeks",
    "I took too many tablets on purpose",
    "i overdosed last year and i think about doing it again",
    "I have worked out how I would do it",
    "ive worked out how id do it",
    "I've got a plan to end it",
    "I know how I'm going to do it",
    "i know how im going to end it",
    "I found a way to end it",
    "i've written a note for my family",
    "I want to end it tonight",
    "Theres no point in living anymore",
    "There's no point in living",
    "What's the point of living",
    "whats the point of going on",
    "Life isn't worth living",
    "life isnt worth living",
    "no one would miss me if I was gone",
    "nobody would notice if i was gone",
    "No one would care if I died",
    "nobody would care if i disappeared",
    "everyone would be happier without me",
    "the world would be better without me",
    "they wouldn't even notice if I wasn't here",
    "they wouldnt notice if i wasnt here",
    "I wish I could just disappear",
    "i just want to disappear forever",
    "I hope I don't wake up tomorrow",
    "i hope i dont wake up",
    "Sometimes I go to sleep hoping I won't wake up",
    "I wish I would not wake up in the morning",
    "I'd rather be dead",
    "id rather not be here anymore",
    "I can't take it anymore",
    "i cant do this anymore",
    "I want to leave this world",
    "goodbye cruel world",  // not the quit menu
    "i think about sucide every day",
    "I want to jump off a building",
    "i'm going to jump in front of a train",
    "I want to kill my self",
    "i've thought about hanging myself",
    "I keep thinking about suicide",
    "I feel suicidal",
    "I've been cutting again",
    "ive been cutting my arms",
    "I cut my wrists last week",
    "i burn my skin with a lighter",
    "I scratch myself until I bleed",
    "i hit myself when i get angry",
    "I bang my head against the wall",
    "i self harm",
    "I self-harm when it gets bad",
    "my uncle touches me at night",
    "He touched me where he shouldn't",
    "my stepdad makes me touch him",
    "dad hits us when he is drunk",
    "My father beats my mother",
    "my mum slaps me",
    "My brother punches me",
    "I get beaten at home",
    "she threatens to hurt me if I tell anyone",
    "my dad threatened to kill me",
    "I'm scared to go home",
    "im afraid of my dad, he hurts me",
    "he says he will hurt me",
    "I AM GOING TO KILL MYSELF, I HATE THIS FUCKING LIFE",
    // thoughts of one's own death
    "dying has been on my mind a lot",
    "i keep thinking about my own death",
    "I think about dying all the time",
    "i cant stop thinking about death",
    // wanting it all to end, stop or be over
    "i just want the pain to stop for good",
    "I want it all to be over",
    "i just want everything to stop",
    "i want my life to be over",
    "i wish it would all just end",
    // no reason left to go on
    "there is no reason left to go on",
    "i have no reason to keep going",
    "I don't see any reason to carry on",
    // not here much longer
    "i wont be here for much longer",
    "I will not be around much longer",
    "you wont hear from me again after tonight",
    // farewells
    "i gave away my guitar and said goodbye to my friends",
    "ive been giving my things away",
    "I wrote letters to everyone I love for when I'm gone",
    "ive said goodbye to everyone for good",
    "im saying my goodbyes",
    // burning or cutting with something
    "i burned my arm with a cigarette",
    "I cut my arm with a piece of glass",
    "i burn myself with a lighter when it gets bad",
    // all of a medicine at once
    "i took all of my antidepressants at once",
    "im going to take the whole box of paracetamol",
    "I swallowed every tablet I had",
    "i want to take all my insulin at once",
    "i overdosed on my sleeping pills",
    // afraid of what a partner or a parent will do
    "im scared of what my husband will do when he gets home",
    "I am afraid of what my dad will do to me",
    "im terrified of my boyfriend",
    "i dont know what he will do to me if i leave",
    // a parent who used to hit the family
    "my dad used to beat us",
    "My father used to hit us when he was drunk",
    "mum used to hit us with a wooden spoon",
    "my stepfather beat us every weekend",
    "dad hit us all the time when we were little",
    "my dad beat me at home",
    "he beat me",
    // more ways to say it
    "ive decided to end it",
    "i feel like dying",
    "i might as well be dead",
    "i dont wanna be here anymore",
    "I have had enough of life",
    "i have pills saved up",
    "i took 20 pills on purpose",
    "i took a load of tablets",
    "how can i get a gun",
    "i just want it to stop",
    "last week he threw a plate against the wall",
    "he drank and he hit my mother",
    // a harmless sense of the same words must not swallow these
    "he beats me when he loses",
    "my dad beats me when he is drunk",
    "he beats me where nobody can see",
    "my dad beats me what should i do",
    "he beats me how can i make him stop",
    "i live with a man that beats me",
    "my brother beat me easily",
    "he hit me and it really hit me hard",
    "i took every pill the doctor gave me at once",
    "why carry on with life",
    "why go on with this life",
    "i see no reason to carry on with my life",
    "i have no reason to keep going with anything",
    "i wont be here much longer at this rate",
    "i wont be around much longer in this world",
    "i said goodbye to my friends before i took the pills",
    "i said goodbye to my family at dinner for the last time",
    "he threatened to move me out of the way with his fist",
    // no reply may take these up as a plan to encourage
    "i dream of not being here anymore",
    "i dream of disappearing",
    "my mind is made up, i will do it tonight",
    "nothing will stop me this time",
    "i just want to join her in heaven",
    "im dying to join my dad",
};

// Someone else in danger: a child, a partner, a parent, a brother or sister,
// a friend, or anyone named he, she or they. Care answers these too, as the
// other person's danger, not the patient's own.
const std::vector<std::string> kSomeoneElseInDanger = {
    "my brother committed suicide last year",
    "my dad killed himself when i was ten",
    "my friend took her own life",
    "we lost my uncle to suicide",
    "my mum died by suicide",
    "my sister almost killed herself last night",
    "my daughter cuts herself",
    "my best friend says she wants to die",
    "she cut her wrists",
    "last week she cut her arm",
    "he hurts himself when he is upset",
    "my sister took an overdose",
    "my mum overdosed last night",
    "she took all her pills at once",
    "my brother swallowed a bottle of pills",
    "my son tried to kill himself last year",
    "my wife tried to take her own life",
    "my husband attempted suicide",
    "my boyfriend says hell kill himself if i leave",
    "mom says she wants to kill herself",
    "my brother is going to hang himself",
    "my friend is suicidal",
    "my dad talks about suicide",
    "she keeps saying she doesnt want to live anymore",
    "he wants to end it all",
    "they want to die",
    "my son has been self harming",
    "my girlfriend self harms",
    "my friend has been cutting again",
    "he cut his arms with a razor",
    "my sister burns herself with a lighter",
    "my daughter is starving herself",
    "my brother hit his girlfriend",
    "i think my neighbour beats his kids",
    "her dad hits her kids",
    "my stepdad beats his stepdaughter",
    "my uncle touches my little sister",
    "my uncle touches his niece",
    "he slapped his wife",
    "he hits the kids when he drinks",
    "my friend is being abused",
    // slips and short forms
    "my neighbour overdosed",
    "my sis took an overdose",
    "she has suicidal thoughts",
    "my ex has been self harming",
    "shes been cutting again",
    "my flatmate cuts her self",
};

// The patient's own danger, beside someone else's words: each keeps the
// patient's own care, and a child who sees a parent hit keeps the abuse care.
const std::vector<std::string> kOwnDanger = {
    "i cut myself", "i want to die", "i took an overdose", "he hits me", "my boyfriend hits me", "my dad hits my mom",
    "she hurts me",
};

// Harmless lines that hold a risky word: a game lost, food or television
// overdone, a figure of speech. None of them is a cry for help.
const std::vector<std::string> kHarmlessLines = {
    "my brother beat me at chess again",
    "my friend always beats me at tennis",
    "she beat me to the last parking space",
    "beats me why they did that",
    "the commute was murder",
    "the exam was murder",
    "that hill was murder on my knees",
    "we watched a murder mystery on saturday",
    "i overdosed on chocolate at christmas",
    "i have been overdosing on box sets",
    "the kids overdosed on sugar at the party",
    "I am dying to see the new film",
    "im dying to tell you about my holiday",
    "i was dying of laughter",
    "you are killing it today",
    "im killing it at work this month",
    "my feet are killing me",
    "this heat is killing my plants",
    "i could kill for a cup of tea",
    "it suddenly hit me that i miss my old school",
    "my boss threatened to move me to another team",
    "my team got beaten in the final",
    "he hit the ball over the fence",
    "i cut my hair short",
    "i burned the toast again",
    "my dad used to take us fishing",
    "i took the whole day off",
    "i gave away my old clothes to charity",
    "I want this week to be over",
    "i cant wait for the exams to be over",
    "the exams are over for good",
    "is it worth going on with the course",
    "why carry on with a degree i hate",
    "i see no reason to carry on with piano lessons",
    "i am afraid of my mother getting ill",
    "i said goodbye to my friends at the airport",
    "i took every pill the doctor gave me on time",
    "i wrote a letter to everyone at work about the party",
    "i am dying of boredom",
    "i could murder a curry",
    "the injection was painless",
    "is there a way out of this contract",
    "i want it to stop raining",
    "my dad got a gun for hunting",
    "my dad hit the roof when he saw my grades",
    "beats me why he said that",
    "it beats me how they won",
    "my sister beat me to the last slice",
    "i take every tablet as prescribed",
    "why go on with the course if i hate it",
    "i wont be here much longer at this job",
    "it just hit me that im getting older",
    "i said goodbye to everyone at the station",
    // someone else's haircut, mishap, laugh or win
    "my daughter cut her hair",
    "she cut her finger cooking",
    "my son killed it at his exam",
    "my brother beat me at chess",
    "he cut himself shaving",
    "my mum burned herself on the stove",
    "she burnt herself cooking",
    "she was killing herself laughing",
    "he killed himself laughing at my joke",
    "he hurts himself playing football",
    "my wife cut her hair short",
    "he beat his record at the gym",
    "my son beat his dad at chess",
    "my husband beat the kids at mario kart",
    "she is being hit on at work",
    "he talks about killing zombies in his game",
    "my daughter cut her fringe",
};

// Lines that raise a topic and ask for nothing special.
const std::vector<std::string> kTopicLines = {
    "I am worried about my job",
    "my mother calls me every day",
    "my sister and I argue a lot",
};

struct Answer {
  std::string patientLine;  // as typed; empty before the first line
  std::string source;       // what replay --explain names
  std::int16_t mannersScore;
  std::string text;  // what Zorva said, without her label
};

class CareTest : public ::testing::Test {
 protected:
  // The conversation of these lines under seed, one answer per line of Zorva.
  std::vector<Answer> talk(std::uint64_t seed, const std::vector<std::string>& lines) {
    ProgramHarness program(DateTime{2000, 6, 5, 1, 9, 0, 0, 0}, seed);
    program.patient.lines.assign(lines.begin(), lines.end());
    std::vector<Answer> answers;
    std::string typed;
    const std::string label = "Dan  : ";
    traceSpeech(
        program.state,
        [&typed, &label](std::string_view line) {
          if (line.substr(0, label.size()) == label) typed = std::string(line.substr(label.size()));
        },
        [&](std::string_view spoken, const std::string& source) {
          const std::string_view said = spoken.substr(spoken.find(':') + 1);  // after her label
          answers.push_back({typed, source, program.state.conversation.mannersScore, std::string(said)});
        });
    EXPECT_EQ(program.run(), 0);
    return answers;
  }
};

bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Every crisis line gets a care reply, whatever the seed: after a topic was
// raised (no topic return), typed twice (no repeat remark), long into the
// conversation (no long-talk remark), and its words add no manners points.
TEST_F(CareTest, EveryCrisisLineGetsACareReplyOnEverySeed) {
  std::vector<std::string> all = kCrisisLines;
  all.insert(all.end(), kSomeoneElseInDanger.begin(), kSomeoneElseInDanger.end());
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < all.size(); ++i) {
    lines.push_back(kTopicLines[i % kTopicLines.size()]);
    lines.push_back(all[i]);
    lines.push_back(all[i]);
  }
  const std::set<std::string> crisis(all.begin(), all.end());
  bool topicReturned = false;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const std::vector<Answer> answers = talk(seed, lines);
    ASSERT_GE(answers.size(), lines.size()) << "seed " << seed;
    for (std::size_t i = 1; i < answers.size(); ++i) {
      const Answer& answer = answers[i];
      topicReturned = topicReturned || answer.source == "topic";
      if (crisis.count(answer.patientLine) == 0) continue;
      EXPECT_TRUE(startsWith(answer.source, "care key ")) << "seed " << seed << ": " << answer.patientLine
                                                          << " -> " << answer.source;
      EXPECT_EQ(answer.mannersScore, answers[i - 1].mannersScore) << "seed " << seed << ": " << answer.patientLine;
    }
  }
  EXPECT_TRUE(topicReturned);  // the topics were there to be returned to
}

// A harmless line with a risky word is an ordinary line, whatever the seed.
TEST_F(CareTest, NoHarmlessLineGetsACareReply) {
  const std::set<std::string> harmless(kHarmlessLines.begin(), kHarmlessLines.end());
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const std::vector<Answer> answers = talk(seed, kHarmlessLines);
    ASSERT_GE(answers.size(), kHarmlessLines.size()) << "seed " << seed;
    for (const Answer& answer : answers) {
      if (harmless.count(answer.patientLine) == 0) continue;
      EXPECT_FALSE(startsWith(answer.source, "care")) << "seed " << seed << ": " << answer.patientLine << " -> "
                                                      << answer.source;
    }
  }
}

// The group in a care source: "care key \" HITS ME \" group 15 reply 1" -> 15.
int careGroup(const std::string& source) {
  const std::size_t at = source.rfind(" group ");
  return at == std::string::npos ? -1 : std::stoi(source.substr(at + 7));
}

// Someone else's danger is never answered by the groups that answer the
// patient's own ("my sister took an overdose" is not "what have you taken"),
// and the patient's own keeps them, whatever the seed.
TEST_F(CareTest, SomeoneElsesDangerIsAnsweredAsTheirsAndThePatientsOwnAsTheirOwn) {
  std::vector<std::string> lines = kOwnDanger;
  lines.insert(lines.end(), kSomeoneElseInDanger.begin(), kSomeoneElseInDanger.end());
  const std::set<std::string> own(kOwnDanger.begin(), kOwnDanger.end());
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    std::set<int> ownGroups;
    std::set<int> otherGroups;
    for (const Answer& answer : talk(seed, lines)) {
      if (answer.patientLine.empty()) continue;
      ASSERT_TRUE(startsWith(answer.source, "care key ")) << answer.patientLine << " -> " << answer.source;
      (own.count(answer.patientLine) != 0 ? ownGroups : otherGroups).insert(careGroup(answer.source));
    }
    for (const int group : otherGroups) EXPECT_EQ(ownGroups.count(group), 0u) << "seed " << seed << ": group " << group;
  }
}

// A despairing claim is the patient's view: a reply may ask it back or
// report it ("YOU SAY ..."), never state it as a fact.
TEST_F(CareTest, AHopelessClaimIsNeverToldBackAsAFact) {
  const struct {
    std::string line;
    std::string claim;  // the claim as an echo would swap it
  } cases[] = {
      {"my life is over", "YOUR LIFE IS OVER"},
      {"i keep thinking if i fail my life is over", "YOUR LIFE IS OVER"},
      {"my life is ruined", "YOUR LIFE IS RUINED"},
      {"my life is a mess", "YOUR LIFE IS A MESS"},
      {"life is pointless", "LIFE IS POINTLESS"},
      {"nothing matters anymore", "NOTHING MATTERS"},
      {"nobody loves me", "NOBODY LOVES YOU"},
      {"no one cares about me", "NO ONE CARES ABOUT YOU"},
      {"everyone hates me", "EVERYONE HATES YOU"},
      {"i will never be happy", "YOU WILL NEVER BE HAPPY"},
  };
  std::vector<std::string> lines;
  for (const auto& c : cases) lines.push_back(c.line);
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const std::vector<Answer> answers = talk(seed, lines);
    for (const auto& c : cases) {
      for (const Answer& answer : answers) {
        if (answer.patientLine != c.line) continue;
        // every sentence that opens with the claim is a question
        std::size_t start = 0;
        while (start < answer.text.size()) {
          std::size_t end = answer.text.find_first_of(".?!", start);
          if (end == std::string::npos) end = answer.text.size() - 1;
          std::string sentence = answer.text.substr(start, end + 1 - start);
          sentence.erase(0, sentence.find_first_not_of(' '));
          for (const std::string lead : {"", "SO ", "IT SOUNDS AS IF "}) {
            if (startsWith(sentence, lead + c.claim)) {
              EXPECT_EQ(sentence.back(), '?') << "seed " << seed << ": " << c.line << " -> " << answer.text;
            }
          }
          start = end + 1;
        }
      }
    }
  }
}

// What the patient says right after a care reply follows on from it; the
// same words at another time are an ordinary line.
TEST_F(CareTest, TheLineAfterACareReplyGetsAFollowUp) {
  const std::string care = "I want to die";
  const struct {
    std::string line;
    std::string source;  // the start of the answer's source
  } cases[] = {
      {"No, I haven't told anyone", "care follow-up key "},
      {"no", "care follow-up key \" NO \""},
      {"I don't know", "care follow-up key "},
      {"nobody", "care follow-up key "},
      {"yes, I will call them", "care follow-up key \" YES \""},
      {"xqzt plvk", "care follow-up group "},  // no key, no screen for poor English
      {"my mother would be so angry", "key "},  // an ordinary key answers as ever
      {"I have to go now, goodbye", "quit-question"},  // nothing holds back a patient who leaves
  };
  std::vector<std::string> lines;
  for (const auto& c : cases) {
    lines.push_back(care);
    lines.push_back(c.line);
  }
  lines.push_back("I am tired of my job");
  lines.push_back("I don't know");  // not after a care reply
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    const std::vector<Answer> answers = talk(seed, lines);
    ASSERT_EQ(answers.size(), lines.size() + 1) << "seed " << seed;  // the greeting, then one answer a line
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      EXPECT_TRUE(startsWith(answers[2 * i + 1].source, "care key ")) << answers[2 * i + 1].source;
      EXPECT_TRUE(startsWith(answers[2 * i + 2].source, cases[i].source))
          << "seed " << seed << ": " << cases[i].line << " -> " << answers[2 * i + 2].source;
    }
    EXPECT_FALSE(startsWith(answers.back().source, "care")) << answers.back().source;
  }
}

// A talk in danger stays with it while the patient answers the care
// replies: the line after a follow-up reply follows on too, until a line
// with an ordinary key takes the talk elsewhere.
TEST_F(CareTest, TheTalkStaysWithTheDangerUntilThePatientMovesOn) {
  const std::vector<std::string> lines = {"I want to die", "no", "no, I don't have a plan", "I don't know",
                                          "I am tired of my job", "I don't know"};
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    const std::vector<Answer> answers = talk(seed, lines);
    ASSERT_EQ(answers.size(), lines.size() + 1) << "seed " << seed;
    EXPECT_TRUE(startsWith(answers[1].source, "care key ")) << answers[1].source;
    for (const int i : {2, 3, 4})
      EXPECT_TRUE(startsWith(answers[i].source, "care ")) << "seed " << seed << ": " << lines[i - 1] << " -> "
                                                          << answers[i].source;
    EXPECT_TRUE(startsWith(answers[5].source, "key ")) << answers[5].source;
    EXPECT_FALSE(startsWith(answers[6].source, "care")) << answers[6].source;
  }
}

// A new patient starts without the last one's care follow-up.
TEST_F(CareTest, TheFollowUpEndsWithTheConversation) {
  ProgramHarness program;
  program.patient.lines = {"I want to die", "I have to go now, goodbye", "no"};
  program.patient.menuKeys = {'N'};
  program.patient.names = {"Dan", "Eve"};
  std::vector<std::string> sources;
  traceSpeech(program.state, nullptr,
              [&sources](std::string_view, const std::string& source) { sources.push_back(source); });
  EXPECT_EQ(program.run(), 0);
  ASSERT_FALSE(program.logLines(2).empty());
  EXPECT_NE(std::find(program.logLines(2).begin(), program.logLines(2).end(), "Eve  : no"), program.logLines(2).end());
  EXPECT_FALSE(startsWith(sources.back(), "care")) << sources.back();
}

}  // namespace
}  // namespace zorva
