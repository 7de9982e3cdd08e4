#pragma once

namespace moss {

class NewGreenCharacter;

/// Brings a pet that has just been created up to date with all that happened while the house was away:
/// finished races and elapsed time. Then resumes its action, and puts it and the view where they belong.
void enter_house(NewGreenCharacter& pet);

}  // namespace moss
