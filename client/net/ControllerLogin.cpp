// Login answers, account messages, game data versions and resource downloads.
#include "client/net/Controller.h"

#include "client/net/Cmd.h"

namespace CLIENT_NS {

namespace {
using Table = MessageRoute::Table;
}

std::vector<MessageRoute> Controller::loginRoutes() {
  return {
      {Table::First, Cmd::BGITEM_VERSION, &Controller::onBgitemVersion, MessageRoute::kLoginAndData},
      {Table::First, Cmd::SET_CLIENTTYPE, &Controller::onSetClienttype, MessageRoute::kLoginAndData},
      {Table::First, Cmd::UPDATE_DATA, &Controller::onUpdateData, MessageRoute::kLoginAndData},
      {Table::First, Cmd::SMALLIMAGE_VERSION, &Controller::onSmallimageVersion, MessageRoute::kLoginAndData},
      {Table::First, Cmd::GET_IMAGE_SOURCE, &Controller::onGetImageSource, MessageRoute::kLoginAndData},
      {Table::First, Cmd::REQUEST_ICON, &Controller::onRequestIcon, MessageRoute::kLoginAndData},
      {Table::First, Cmd::GET_EFFDATA, &Controller::onGetEffdata, MessageRoute::kLoginAndData},
      {Table::First, Cmd::BACKGROUND_TEMPLATE, &Controller::onBackgroundTemplate, MessageRoute::kLoginAndData},
      {Table::First, Cmd::ITEM_BACKGROUND, &Controller::onItemBackground, MessageRoute::kLoginAndData},
      {Table::First, Cmd::DIALOG_MESSAGE, &Controller::onDialogMessage, MessageRoute::kLoginAndData},
      {Table::First, Cmd::REGISTER, &Controller::onRegister, MessageRoute::kLoginAndData},
      {Table::First, Cmd::NO_CHARACTER, &Controller::onNoCharacter, MessageRoute::kLoginAndData},
      {Table::First, Cmd::MOB_TEMPLATE, &Controller::onMobTemplate, MessageRoute::kLoginAndData},
      {Table::First, Cmd::GET_IMG_BY_NAME, &Controller::readGetImgByName, MessageRoute::kLoginAndData},
      {Table::First, Cmd::VERIFY_ACCOUNT, &Controller::onVerifyAccount, MessageRoute::kLoginAndData},
      {Table::First, Cmd::PASSWORD_CHANGED, &Controller::onPasswordChanged, MessageRoute::kLoginAndData},
      {Table::NotLogin, Cmd::CLIENT_INFO, &Controller::onClientInfo, MessageRoute::kLoginAndData},
      {Table::NotMap, Cmd::UPDATE_VERSION, &Controller::onUpdateVersion, MessageRoute::kLoginAndData},
      {Table::NotMap, Cmd::UPDATE_MAP, &Controller::onUpdateMap, MessageRoute::kLoginAndData},
      {Table::NotMap, Cmd::UPDATE_SKILL, &Controller::onUpdateSkill, MessageRoute::kLoginAndData},
      {Table::NotMap, Cmd::UPDATE_ITEM, &Controller::onUpdateItem, MessageRoute::kLoginAndData},
      {Table::NotMap, Cmd::INPUT_CARD, &Controller::onInputCard, MessageRoute::kLoginAndData},
      {Table::NotMap, Cmd::CLEAR_TASK, &Controller::onClearTask, MessageRoute::kLoginAndData},
      {Table::NotMap, Cmd::CHANGE_NAME, &Controller::onChangeName, MessageRoute::kLoginAndData},
      {Table::NotMap, Cmd::UPDATE_PK, &Controller::onUpdatePk, MessageRoute::kLoginAndData},
      {Table::NotMap, Cmd::NOT_USEACC, &Controller::onNotUseacc, MessageRoute::kLoginAndData},
      {Table::NotMap, Cmd::ME_LOAD_ACTIVE, &Controller::onMeLoadActive, MessageRoute::kLoginAndData},
  };
}

// Filled in with the login answers and the game data.
void Controller::onBgitemVersion(Message&) {}
void Controller::onSetClienttype(Message&) {}
void Controller::onUpdateData(Message&) {}
void Controller::onSmallimageVersion(Message&) {}
void Controller::onGetImageSource(Message&) {}
void Controller::onRequestIcon(Message&) {}
void Controller::onGetEffdata(Message&) {}
void Controller::onBackgroundTemplate(Message&) {}
void Controller::onItemBackground(Message&) {}
void Controller::onDialogMessage(Message&) {}
void Controller::onRegister(Message&) {}
void Controller::onNoCharacter(Message&) {}
void Controller::onMobTemplate(Message&) {}
void Controller::readGetImgByName(Message&) {}
void Controller::onVerifyAccount(Message&) {}
void Controller::onPasswordChanged(Message&) {}
void Controller::onClientInfo(Message&) {}
void Controller::onUpdateVersion(Message&) {}
void Controller::onUpdateMap(Message&) {}
void Controller::onUpdateSkill(Message&) {}
void Controller::onUpdateItem(Message&) {}
void Controller::onInputCard(Message&) {}
void Controller::onClearTask(Message&) {}
void Controller::onChangeName(Message&) {}
void Controller::onUpdatePk(Message&) {}
void Controller::onNotUseacc(Message&) {}
void Controller::onMeLoadActive(Message&) {}

}  // namespace CLIENT_NS
