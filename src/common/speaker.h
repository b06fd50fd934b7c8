#pragma once

namespace zorva {

// The PC speaker: a continuous square tone until switched off.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void toneOn(int hertz) = 0;
  virtual void toneOff() = 0;
};

}  // namespace zorva
