/*
 * Offers one button for each emoji of the clan content; a tap sends its index to the chat and
 * announces its picture.
 */
#include "social/clans/chat/Popup_Emoji.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "server/NakamaManager.h"
#include "social/clans/ClanContent.h"

namespace nelka {

Popup_Emoji::Popup_Emoji() {
    for (int index = 0; const QString& picture : ClanContent::Get().Emojies) {
        // `index++` runs while the handler is being made, so each button keeps its own number: 0,
        // 1, 2 and so on.
        AddChoice("EmojiButton", {{"picture", picture}}, [picture, chosen = index++] {
            ServiceLocator::Find<NakamaManager>().SendEmojiToChat(chosen);
            EventBroker::CallOnChangeEmoji(picture);
        });
    }
}

}  // namespace nelka
