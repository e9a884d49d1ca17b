-- Signed referral agreements. "contract-pdf" renders each signature's PDF,
-- stores it in the private bucket "signed-contracts" as
-- "<signer id>/<contract id>.pdf" and records the signature in
-- public.signed_contracts, all in one transaction. The signer and
-- administrators may read the files (through signed links); no client writes
-- or removes them, and re-signing adds a new file and row beside the old ones.

insert into storage.buckets (id, name, public)
values ('signed-contracts', 'signed-contracts', false)
on conflict (id) do nothing;

create policy signed_contracts_read on storage.objects for select to authenticated
  using (bucket_id = 'signed-contracts'
         and ((storage.foldername(name))[1] = (select auth.uid())::text or (select private.is_admin())));

-- The language the PDF was written in, and upper limits on what any writer
-- stores ("contract-pdf" checks more closely).
alter table public.signed_contracts
  add column language text not null default 'en',
  add constraint signed_contracts_legal_name_length check (char_length(legal_name) between 1 and 120),
  add constraint signed_contracts_email_length check (char_length(email) between 3 and 254),
  add constraint signed_contracts_phone_length check (char_length(phone) <= 40),
  add constraint signed_contracts_address_length check (char_length(address) <= 300),
  add constraint signed_contracts_territory_length check (char_length(territory) <= 100),
  add constraint signed_contracts_signature_length check (char_length(signature_text) between 1 and 120),
  add constraint signed_contracts_language check (language in ('en', 'es', 'af', 'zu', 'st'));
