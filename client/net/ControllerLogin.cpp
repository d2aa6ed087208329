// Login answers and account messages.
#include "client/net/Controller.h"

#include "client/net/Cmd.h"

namespace CLIENT_NS {

namespace {
using Table = MessageRoute::Table;
}

std::vector<MessageRoute> Controller::loginRoutes() {
  return {
      {Table::First, Cmd::SET_CLIENTTYPE, &Controller::onSetClienttype, MessageRoute::kLoginAndData},
      {Table::First, Cmd::DIALOG_MESSAGE, &Controller::onDialogMessage, MessageRoute::kLoginAndData},
      {Table::First, Cmd::REGISTER, &Controller::onRegister, MessageRoute::kLoginAndData},
      {Table::First, Cmd::NO_CHARACTER, &Controller::onNoCharacter, MessageRoute::kLoginAndData},
      {Table::First, Cmd::VERIFY_ACCOUNT, &Controller::onVerifyAccount, MessageRoute::kLoginAndData},
      {Table::First, Cmd::PASSWORD_CHANGED, &Controller::onPasswordChanged, MessageRoute::kLoginAndData},
      {Table::NotLogin, Cmd::CLIENT_INFO, &Controller::onClientInfo, MessageRoute::kLoginAndData},
  };
}

// Filled in with the login answers.
void Controller::onSetClienttype(Message&) {}
void Controller::onDialogMessage(Message&) {}
void Controller::onRegister(Message&) {}
void Controller::onNoCharacter(Message&) {}
void Controller::onVerifyAccount(Message&) {}
void Controller::onPasswordChanged(Message&) {}
void Controller::onClientInfo(Message&) {}

}  // namespace CLIENT_NS
