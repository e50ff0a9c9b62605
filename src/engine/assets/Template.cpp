/*
 * Keeps a template's prepared data together with the stage it is in. IsReady, which RootName and
 * ObjectCount also go through, sends a pending template to Assets::Prepare, so the work waits
 * until somebody asks.
 */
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
                             return Assets::ReferTemplate(name, error);
                         });
    return true;
}();
}  // namespace

Template::Template(std::string name) : name_(std::move(name)) {}

Template::~Template() = default;

bool Template::IsReady() const {
    // Only Pending leads to preparation: a failed or forgotten template is not tried again by
    // asking. The cast is needed because preparing changes a template that is const here.
    if (stage_ == Stage::Pending) Assets::Prepare(const_cast<Template&>(*this));
    return stage_ == Stage::Ready && data_ != nullptr;
}

void Template::SetData(std::shared_ptr<const PreparedFile> data) {
    data_ = std::move(data);
    // Null data puts the template back to Pending, so the next IsReady prepares it.
    stage_ = data_ ? Stage::Ready : Stage::Pending;
    failure_.clear();
}

void Template::Fail(std::string failure) {
    data_ = nullptr;
    failure_ = std::move(failure);
    stage_ = Stage::Failed;
}

void Template::Forget() {
    data_ = nullptr;
    stage_ = Stage::Forgotten;
}

const std::string& Template::RootName() const {
    static const std::string none;
    return IsReady() && !data_->objects.empty() ? data_->objects.front().name : none;
}

size_t Template::ObjectCount() const { return IsReady() ? data_->objects.size() : 0; }

}  // namespace engine
