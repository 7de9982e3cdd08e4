/*
 * Starts the program and has a message box show its faults.
 */
#include "app/program.hpp"
#include "platform/window/message_box.hpp"

int main(int argc, char** argv) {
  return moss::run_program(argc, argv, moss::run_message_box);
}
