// The speaker of a build without sound: there is never a device to open.
#include "platform/sound_card_speaker.h"

namespace zorva {

struct SoundCardSpeaker::Device {};

SoundCardSpeaker::SoundCardSpeaker() = default;
SoundCardSpeaker::~SoundCardSpeaker() = default;
void SoundCardSpeaker::toneOn(int) {}
void SoundCardSpeaker::toneOff() {}
bool SoundCardSpeaker::audible() const { return false; }

}  // namespace zorva
