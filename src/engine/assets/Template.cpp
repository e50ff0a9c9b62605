#include "engine/assets/Template.h"

#include "PreparedFile.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

namespace {
// Fields of type std::shared_ptr<Template> take "templates/Name".
const bool kTemplateAssets = [] {
    AssetTypes::Register(typeid(Template), "Template",
                         [](const std::string& name, std::string& error) -> std::shared_ptr<void> {
                             return Assets::LoadTemplate(name, error);
                         });
    return true;
}();
}  // namespace

Template::Template(std::string name) : name_(std::move(name)) {}

Template::~Template() = default;

const std::string& Template::RootName() const {
    static const std::string none;
    return data_ && !data_->objects.empty() ? data_->objects.front().name : none;
}

size_t Template::ObjectCount() const { return data_ ? data_->objects.size() : 0; }

}  // namespace engine
