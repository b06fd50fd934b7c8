#include "session/patient_session.h"

#include <gtest/gtest.h>

#include <string>

namespace zorva {
namespace {

TEST(PatientSessionTest, NamesMustBePlausible) {
  struct Case {
    const char* name;
    bool accepted;
  } cases[] = {
      {"Dan", true},         {"DAN", true},        {"dan", true},         {"Eve", true},
      {"Ian", true},         {"Christopher", true}, {"Maximilianus", true}, {"Al", false},
      {"Bartholomewsk", false}, {"Lynn", false},   {"Bryn", false},       {"Aoi", false},
      {"Strengths", false},  {"Ann Marie", false}, {"Jo-Ann", false},     {"D'Arcy", false},
      {"R2D2", false},       {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isPlausibleName(c.name), c.accepted) << c.name;
  EXPECT_FALSE(isPlausibleName(std::string(79, 'A') + "E"));
}

}  // namespace
}  // namespace zorva
