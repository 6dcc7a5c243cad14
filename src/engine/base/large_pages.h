#pragma once

namespace orsk {

/// Asks the system to back the heap with large pages from now on, where it lets a program ask.
///
/// A frame of a crowd walks tens of thousands of small objects and components spread over many megabytes. With small
/// pages much of its time goes on finding where they lie rather than on reading them. Only the first call does
/// anything, and it costs no memory until the heap grows into the room that it advises.
void UseLargePages();

} // namespace orsk
