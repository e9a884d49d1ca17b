-- Messages written by the local outbox mail provider. The .eml files live in
-- <data dir>/outbox; this table lists them for people and tools. It holds
-- reset links, so request roles other than the service cannot read it.

create table public.mail_outbox (
  id bigserial primary key,
  created_at timestamptz not null default now(),
  message_id text not null,
  sender text not null,
  recipients text[] not null,
  subject text not null,
  file_name text not null,
  size_bytes bigint not null
);

alter table public.mail_outbox enable row level security;
revoke all on public.mail_outbox from public, anon, authenticated;
revoke all on sequence public.mail_outbox_id_seq from public, anon, authenticated;
