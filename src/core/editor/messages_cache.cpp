/*
 * Keeps loaded messages per connection, by form and section, and drops them all when the stamp of
 * table "correct" differs. The returned reference lasts until a later call clears the map.
 */
#include "editor/messages_cache.h"

#include <map>
#include <utility>

#include "editor/section_editor.h"

namespace tesk {

namespace {

struct MessagesCache {
    Database::TableStamp stamp;
    std::map<std::pair<std::string, std::string>, check::Messages, std::less<>> sections;
};

}  // namespace

const check::Messages& cached_messages(const Database& db, const std::string& form, const std::string& razdel) {
    MessagesCache& cache = db.attached<MessagesCache>();
    Database::TableStamp now = db.table_stamp("correct");
    if (!(now == cache.stamp)) {
        cache.sections.clear();
        cache.stamp = now;
    }
    auto key = std::make_pair(form, razdel);
    auto it = cache.sections.find(key);
    // If load_messages throws, nothing is inserted and the next call loads again.
    if (it == cache.sections.end()) it = cache.sections.emplace(std::move(key), load_messages(db, form, razdel)).first;
    return it->second;
}

}  // namespace tesk
